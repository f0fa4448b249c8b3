#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <limits>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five unassigned bytes map to
// the C1 controls of the same number, as Windows itself does.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeCp1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *p++ = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

// The UTF-16 decoder passes unpaired surrogates through. UTF-8 cannot hold them, so a save
// would change such text; it becomes the replacement character right away instead.
QString ReplaceLoneSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// The mark was taken off already; a second one is text and must stay, or every save would
// drop one more.
QString Decode(QStringConverter::Encoding encoding, const QByteArray& bytes, int bomSize) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return ReplaceLoneSurrogates(decoder(QByteArrayView(bytes).sliced(bomSize)));
}

// A line break inside a key or value would split it on the next read, and could plant
// sections or keys that were never written.
QString OneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The form in which names are compared. Line breaks become spaces as WriteString stores them,
// so that a name reads back as it was written.
QString FoldKey(const QString& name) {
    return OneLine(name).trimmed().toCaseFolded();
}

struct TNumber {
    bool Negative = false;
    bool Hex = false;
    quint64 Magnitude = 0;
};

bool ParseNumber(QStringView text, TNumber& n) {
    text = text.trimmed();
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        n.Negative = text[i] == u'-';
        ++i;
    }
    if (i < text.size() && text[i] == u'$') {
        n.Hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        n.Hex = true;
        i += 2;
    }
    if (i == text.size())
        return false;
    const quint64 base = n.Hex ? 16 : 10;
    for (; i < text.size(); ++i) {
        int d = -1;
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (n.Hex && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (n.Hex && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            return false;
        if (n.Magnitude > (std::numeric_limits<quint64>::max() - quint64(d)) / base)
            return false; // too long for any integer we read
        n.Magnitude = n.Magnitude * base + quint64(d);
    }
    return true;
}

} // namespace

TMemIniFile::TMemIniFile(const QString& fileName) : FFileName(fileName) {
    QFile file(fileName);
    const QFileInfo info(fileName);
    // A missing, unreadable, huge or special file reads as empty.
    if (fileName.isEmpty() || !info.isFile() || info.size() > MaxFileSize ||
        !file.open(QIODevice::ReadOnly)) {
        Parse(QString());
        return;
    }
    // Asking for the size limit would allocate all of it for every small file.
    QByteArray bytes = file.read(info.size() + 1);
    if (bytes.size() > info.size()) // it grew meanwhile: read on, up to the limit
        bytes += file.read(MaxFileSize + 1 - bytes.size());
    Parse(bytes.size() > MaxFileSize ? QString() : DecodeText(bytes));
}

QString TMemIniFile::DecodeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decode(QStringConverter::Utf8, bytes, 3);
    if (bytes.startsWith("\xFF\xFE"))
        return Decode(QStringConverter::Utf16LE, bytes, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return Decode(QStringConverter::Utf16BE, bytes, 2);
    // Linux editors save UTF-8 without a mark. Text with accents in Windows-1252 is hardly
    // ever valid UTF-8, so valid UTF-8 is read as such and anything else as Windows-1252.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeCp1252(bytes);
}

void TMemIniFile::Parse(const QString& text) {
    FSections.clear();
    FSections.append(TSection{QString(), false, {}, {}});
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break ends the last line, it starts none
    for (QString& raw : lines) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString t = raw.trimmed();
        if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            FSections.append(TSection{t.mid(1, t.size() - 2).trimmed(), true, {}, {}});
            FSections.last().Lines.append(TLine{raw, {}, {}}); // the header keeps its spelling
            continue;
        }
        TLine line{raw, {}, {}};
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (!t.startsWith(QLatin1Char(';')) && eq > 0) {
            line.Key = t.left(eq).trimmed();
            line.Value = t.mid(eq + 1).trimmed();
        }
        FSections.last().Lines.append(line);
    }
    for (TSection& s : FSections)
        IndexKeys(s);
    IndexSections();
}

void TMemIniFile::IndexKeys(TSection& s) {
    s.KeyIndex.clear();
    // Going backwards leaves the first of duplicate keys in the index.
    for (qsizetype i = s.Lines.size() - 1; i >= 0; --i)
        if (!s.Lines[i].Key.isEmpty())
            s.KeyIndex[FoldKey(s.Lines[i].Key)] = i;
}

void TMemIniFile::IndexSections() {
    FSectionIndex.clear();
    for (qsizetype i = FSections.size() - 1; i >= 0; --i)
        if (FSections[i].HasHeader)
            FSectionIndex[FoldKey(FSections[i].Name)] = i;
}

const TMemIniFile::TSection* TMemIniFile::FindSection(const QString& section) const {
    const auto it = FSectionIndex.constFind(FoldKey(section));
    return it == FSectionIndex.cend() ? nullptr : &FSections[*it];
}

TMemIniFile::TSection* TMemIniFile::FindSection(const QString& section) {
    const auto it = FSectionIndex.constFind(FoldKey(section));
    return it == FSectionIndex.cend() ? nullptr : &FSections[*it];
}

const TMemIniFile::TLine* TMemIniFile::FindLine(const QString& section, const QString& key) const {
    const TSection* s = FindSection(section);
    if (!s)
        return nullptr;
    const auto it = s->KeyIndex.constFind(FoldKey(key));
    return it == s->KeyIndex.cend() ? nullptr : &s->Lines[*it];
}

QString TMemIniFile::ReadString(const QString& section, const QString& key,
                                const QString& def) const {
    const TLine* line = FindLine(section, key);
    return line ? line->Value : def;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QString k = OneLine(key).trimmed();
    const QString sectionName = OneLine(section).trimmed();
    if (k.isEmpty() || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) ||
        k.startsWith(QLatin1Char('[')))
        return; // such a key could not be read back
    const QString v = OneLine(value);

    TSection* s = FindSection(sectionName);
    if (!s) {
        // Keep a blank line between the previous section and the new one.
        TSection& last = FSections.last();
        if (!last.Lines.isEmpty() && !last.Lines.last().Raw.trimmed().isEmpty())
            last.Lines.append(TLine{});
        FSections.append(TSection{sectionName, true, {TLine{'[' + sectionName + ']', {}, {}}}, {}});
        FSectionIndex.insert(sectionName.toCaseFolded(), FSections.size() - 1);
        s = &FSections.last();
    }
    const auto it = s->KeyIndex.constFind(k.toCaseFolded());
    if (it != s->KeyIndex.cend()) {
        TLine& line = s->Lines[*it];
        line.Value = v.trimmed();
        line.Raw = line.Key + '=' + v; // the key keeps the spelling of the file
        return;
    }
    // New keys go after the section's last non-blank line, so its trailing blank lines
    // still separate it from the next section.
    qsizetype at = s->Lines.size();
    while (at > 1 && s->Lines[at - 1].Raw.trimmed().isEmpty())
        --at;
    s->Lines.insert(at, TLine{k + '=' + v, k, v.trimmed()});
    s->KeyIndex.insert(k.toCaseFolded(), at); // only blank lines moved: no index changes
}

bool TMemIniFile::ParseInt32(const QString& text, int& value) {
    TNumber n;
    if (!ParseNumber(text, n))
        return false;
    if (n.Hex && !n.Negative) {
        if (n.Magnitude > 0xFFFFFFFFull)
            return false;
        value = static_cast<int>(static_cast<quint32>(n.Magnitude)); // a bit pattern
        return true;
    }
    const quint64 limit = n.Negative ? 0x80000000ull : 0x7FFFFFFFull;
    if (n.Magnitude > limit)
        return false;
    value = static_cast<int>(n.Negative ? -static_cast<qint64>(n.Magnitude)
                                        : static_cast<qint64>(n.Magnitude));
    return true;
}

bool TMemIniFile::ParseInt64(const QString& text, qint64& value) {
    TNumber n;
    if (!ParseNumber(text, n))
        return false;
    if (n.Hex && !n.Negative) {
        value = static_cast<qint64>(n.Magnitude); // a bit pattern
        return true;
    }
    const quint64 limit = n.Negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    if (n.Magnitude > limit)
        return false;
    // Negate in unsigned arithmetic: -2^63 has no positive counterpart.
    value = static_cast<qint64>(n.Negative ? 0 - n.Magnitude : n.Magnitude);
    return true;
}

int TMemIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    const TLine* line = FindLine(section, key);
    int value = 0;
    return line && ParseInt32(line->Value, value) ? value : def;
}

qint64 TMemIniFile::ReadInt64(const QString& section, const QString& key, qint64 def) const {
    const TLine* line = FindLine(section, key);
    qint64 value = 0;
    return line && ParseInt64(line->Value, value) ? value : def;
}

void TMemIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TMemIniFile::SectionExists(const QString& section) const {
    return FindSection(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const {
    return FindLine(section, key) != nullptr;
}

void TMemIniFile::EraseSection(const QString& section) {
    const QString folded = FoldKey(section);
    bool erased = false;
    for (qsizetype i = FSections.size() - 1; i >= 0; --i) {
        if (FSections[i].HasHeader && FoldKey(FSections[i].Name) == folded) {
            FSections.removeAt(i);
            erased = true;
        }
    }
    if (erased)
        IndexSections();
}

void TMemIniFile::DeleteKey(const QString& section, const QString& key) {
    TSection* s = FindSection(section);
    if (!s)
        return;
    const QString folded = FoldKey(key);
    const qsizetype before = s->Lines.size();
    s->Lines.removeIf([&](const TLine& l) { return !l.Key.isEmpty() && FoldKey(l.Key) == folded; });
    if (s->Lines.size() != before)
        IndexKeys(*s);
}

void TMemIniFile::ReadSection(const QString& section, QStringList& keys) const {
    keys.clear();
    const TSection* s = FindSection(section);
    if (!s)
        return;
    for (qsizetype i = 0; i < s->Lines.size(); ++i) {
        const TLine& l = s->Lines[i];
        if (!l.Key.isEmpty() && s->KeyIndex.value(FoldKey(l.Key), -1) == i)
            keys.append(l.Key);
    }
}

bool TMemIniFile::UpdateFile() const {
    if (FFileName.isEmpty())
        return false;
    QString text;
    for (const TSection& s : FSections)
        for (const TLine& l : s.Lines) {
            text += l.Raw;
            text += QLatin1Char('\n');
        }
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // The new contents go to a temporary file that replaces the old one only when complete.
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false; // an uncommitted QSaveFile removes its temporary file
    return file.commit();
}
