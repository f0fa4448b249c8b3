#include "platform/IniFile.h"

#include "platform/FileReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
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
QString FoldKey(QStringView name) {
    return OneLine(name.trimmed().toString()).toCaseFolded();
}

// FoldKey into a string kept between calls: indexing a large file folds every name, and most
// of them are already in the index, so reusing one buffer saves an allocation for each. Names
// in plain ASCII, nearly all of them, are folded here directly (the same result).
const QString& FoldInto(QString& scratch, QStringView name) {
    name = name.trimmed();
    scratch.resize(name.size());
    QChar* out = scratch.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c >= 128) {
            scratch = FoldKey(name);
            return scratch;
        }
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        else if (c == u'\r' || c == u'\n')
            c = u' ';
        out[i] = QChar(c);
    }
    return scratch;
}

// The name of a section from its header line "[ name ]".
QStringView SectionName(QStringView header) {
    const QStringView t = header.trimmed();
    return t.sliced(1, t.size() - 2).trimmed();
}

bool IsBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

// Finds the ends of lines: CR, LF and CR LF each end one, as editors on different systems
// write them. Each kind is searched for once per occurrence, so a file is read in linear time.
class TLineBreaks {
public:
    explicit TLineBreaks(QStringView text) : FText(text) {}
    // The end of the line that starts at `pos`; `next` is where the following line starts.
    qsizetype LineEnd(qsizetype pos, qsizetype& next) {
        if (FCr < pos)
            FCr = Find(u'\r', pos);
        if (FLf < pos)
            FLf = Find(u'\n', pos);
        const qsizetype end = std::min(FCr, FLf);
        next = end + (end == FCr && FLf == end + 1 ? 2 : 1);
        return end;
    }

private:
    qsizetype Find(char16_t c, qsizetype from) const {
        const qsizetype at = FText.indexOf(QChar(c), from);
        return at < 0 ? FText.size() : at;
    }
    QStringView FText;
    qsizetype FCr = -1, FLf = -1;
};

// Writes a run of lines as read, each with its own line break.
void AppendRun(QString& out, QStringView run) {
    TLineBreaks breaks(run);
    for (qsizetype pos = 0;;) {
        qsizetype next = 0;
        const qsizetype end = breaks.LineEnd(pos, next);
        out += run.sliced(pos, end - pos);
        out += QLatin1Char('\n');
        if (end >= run.size())
            return;
        pos = next;
    }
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
    // A missing file reads as empty. One that is there but cannot be read (unreadable, huge,
    // special) reads as empty too, and is marked so that it is never overwritten.
    if (fileName.isEmpty() || !info.exists()) {
        Parse();
        return;
    }
    if (!info.isFile() || info.size() > MaxFileSize || !file.open(QIODevice::ReadOnly)) {
        FReadFailed = true;
        Parse();
        return;
    }
    // Asking for the size limit would allocate all of it for every small file.
    QByteArray bytes = file.read(info.size() + 1);
    if (bytes.size() > info.size()) // it grew meanwhile: read on, up to the limit
        bytes += file.read(MaxFileSize + 1 - bytes.size());
    if (bytes.size() > MaxFileSize || file.error() != QFileDevice::NoError) {
        FReadFailed = true;
        Parse();
        return;
    }
    FText = DecodeText(bytes);
    bytes = QByteArray();
    Parse();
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

void TMemIniFile::Parse() {
    FLines.clear();
    FSections.clear();
    FSections.append(TSection{});
    const QStringView text(FText);
    // Lines that hold no key are kept in runs of one kind (blank or not): a file of a
    // million blank lines is one piece. Blank runs stay apart so that new keys can go
    // before a section's trailing blank lines.
    enum class TRun { None, Blank, Other };
    TRun run = TRun::None;
    qsizetype runStart = 0, runEnd = 0;
    auto endRun = [&] {
        if (run != TRun::None)
            FLines.append(TLine{text.sliced(runStart, runEnd - runStart), {}, {}});
        run = TRun::None;
    };
    TLineBreaks breaks(text);
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype next = 0;
        const qsizetype end = breaks.LineEnd(pos, next);
        const QStringView raw = text.sliced(pos, end - pos);
        const QStringView t = raw.trimmed();
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            endRun();
            FSections.append(TSection{raw, FLines.size()}); // the header keeps its spelling
        } else if (!t.startsWith(QLatin1Char(';')) && eq > 0) {
            endRun();
            FLines.append(TLine{raw, t.first(eq).trimmed(), t.sliced(eq + 1).trimmed()});
        } else {
            const TRun kind = t.isEmpty() ? TRun::Blank : TRun::Other;
            if (kind != run) {
                endRun();
                run = kind;
                runStart = pos;
            }
            runEnd = end;
        }
        pos = next;
    }
    endRun();
    FKeyIndex.clear();
    for (qsizetype i = 0; i < FSections.size(); ++i)
        if (SectionEnd(i) > FSections[i].First)
            IndexKeys(i);
    IndexSections();
}

QStringView TMemIniFile::Own(QString text) {
    FOwned.append(std::move(text));
    return FOwned.last(); // the characters stay where they are when the list grows
}

void TMemIniFile::IndexKeys(qsizetype section) {
    FKeyIndex.remove(section);
    constexpr qsizetype IndexFrom = 16; // keys; fewer are found faster by looking at each
    const qsizetype first = FSections[section].First, end = SectionEnd(section);
    const qsizetype keys = std::count_if(FLines.cbegin() + first, FLines.cbegin() + end,
                                         [](const TLine& l) { return !l.Key.isEmpty(); });
    if (keys < IndexFrom)
        return;
    QHash<QString, qsizetype>& index = FKeyIndex[section];
    QString folded;
    for (qsizetype i = first; i < end; ++i) {
        if (FLines[i].Key.isEmpty())
            continue;
        FoldInto(folded, FLines[i].Key);
        if (!index.contains(folded)) // the first of duplicate keys counts
            index.insert(folded, i - first);
    }
}

qsizetype TMemIniFile::KeyLine(qsizetype section, const QString& folded) const {
    const qsizetype first = FSections[section].First;
    const auto index = FKeyIndex.constFind(section);
    if (index != FKeyIndex.cend()) {
        const qsizetype at = index->value(folded, -1);
        return at < 0 ? -1 : first + at;
    }
    QString candidate;
    for (qsizetype i = first, end = SectionEnd(section); i < end; ++i)
        if (!FLines[i].Key.isEmpty() && FoldInto(candidate, FLines[i].Key) == folded)
            return i;
    return -1;
}

void TMemIniFile::IndexSections() {
    FSectionIndex.clear();
    QString folded;
    for (qsizetype i = 0; i < FSections.size(); ++i) {
        if (FSections[i].Header.isNull())
            continue;
        FoldInto(folded, SectionName(FSections[i].Header));
        if (!FSectionIndex.contains(folded))
            FSectionIndex.insert(folded, i);
    }
}

qsizetype TMemIniFile::FindSection(const QString& section) const {
    return FSectionIndex.value(FoldKey(section), -1);
}

const TMemIniFile::TLine* TMemIniFile::FindLine(const QString& section, const QString& key) const {
    const qsizetype s = FindSection(section);
    if (s < 0)
        return nullptr;
    const qsizetype at = KeyLine(s, FoldKey(key));
    return at < 0 ? nullptr : &FLines[at];
}

QString TMemIniFile::ReadString(const QString& section, const QString& key,
                                const QString& def) const {
    const TLine* line = FindLine(section, key);
    return line ? line->Value.toString() : def;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QString k = OneLine(key).trimmed();
    const QString sectionName = OneLine(section).trimmed();
    if (k.isEmpty() || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) ||
        k.startsWith(QLatin1Char('[')))
        return; // such a key could not be read back
    const QString v = OneLine(value);

    qsizetype s = FindSection(sectionName);
    if (s < 0) {
        // Keep a blank line between the previous section and the new one.
        const TSection& last = FSections.last();
        const QStringView lastLine = FLines.size() > last.First ? FLines.last().Raw : last.Header;
        if (!IsBlank(lastLine))
            FLines.append(TLine{});
        FSections.append(TSection{Own('[' + sectionName + ']'), FLines.size()});
        s = FSections.size() - 1;
        FSectionIndex.insert(sectionName.toCaseFolded(), s);
    }
    // The key keeps the spelling of the file.
    const QString folded = k.toCaseFolded();
    const qsizetype found = KeyLine(s, folded);
    const QString fileKey = found >= 0 ? FLines[found].Key.toString() : k;
    const QStringView raw = Own(fileKey + '=' + v);
    const TLine line{raw, raw.first(fileKey.size()), raw.sliced(fileKey.size() + 1).trimmed()};
    if (found >= 0) {
        FLines[found] = line;
        return;
    }
    // New keys go after the section's last non-blank line, so its trailing blank lines
    // still separate it from the next section.
    const qsizetype first = FSections[s].First;
    qsizetype at = SectionEnd(s);
    while (at > first && FLines[at - 1].Key.isEmpty() && IsBlank(FLines[at - 1].Raw))
        --at;
    FLines.insert(at, line);
    for (qsizetype later = s + 1; later < FSections.size(); ++later)
        ++FSections[later].First;
    const auto index = FKeyIndex.find(s);
    if (index == FKeyIndex.end())
        IndexKeys(s); // it may have grown large enough for an index
    else
        index->insert(folded, at - first); // only blank lines moved: no index changes
}

bool TMemIniFile::ParseInt32(QStringView text, int& value) {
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

bool TMemIniFile::ParseInt64(QStringView text, qint64& value) {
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
    return FindSection(section) >= 0;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const {
    return FindLine(section, key) != nullptr;
}

void TMemIniFile::EraseSection(const QString& section) {
    const QString folded = FoldKey(section);
    QString name;
    QList<TLine> lines;
    QList<TSection> sections;
    for (qsizetype i = 0; i < FSections.size(); ++i) {
        const TSection& s = FSections[i];
        if (!s.Header.isNull() && FoldInto(name, SectionName(s.Header)) == folded)
            continue;
        sections.append(TSection{s.Header, lines.size()});
        lines.append(FLines.mid(s.First, SectionEnd(i) - s.First));
    }
    if (sections.size() == FSections.size())
        return;
    FLines = std::move(lines);
    FSections = std::move(sections);
    FKeyIndex.clear();
    for (qsizetype i = 0; i < FSections.size(); ++i)
        IndexKeys(i);
    IndexSections();
}

void TMemIniFile::DeleteKey(const QString& section, const QString& key) {
    const qsizetype s = FindSection(section);
    if (s < 0)
        return;
    const QString folded = FoldKey(key);
    QString name;
    const auto begin = FLines.begin() + FSections[s].First;
    const auto end = FLines.begin() + SectionEnd(s);
    const auto kept = std::remove_if(begin, end, [&](const TLine& l) {
        return !l.Key.isEmpty() && FoldInto(name, l.Key) == folded;
    });
    const qsizetype erased = end - kept;
    if (erased == 0)
        return;
    FLines.erase(kept, end);
    for (qsizetype later = s + 1; later < FSections.size(); ++later)
        FSections[later].First -= erased;
    IndexKeys(s);
}

void TMemIniFile::ReadSection(const QString& section, QStringList& keys) const {
    keys.clear();
    const qsizetype s = FindSection(section);
    if (s < 0)
        return;
    QString folded;
    for (qsizetype i = FSections[s].First, end = SectionEnd(s); i < end; ++i) {
        const TLine& l = FLines[i];
        if (!l.Key.isEmpty() && KeyLine(s, FoldInto(folded, l.Key)) == i)
            keys.append(l.Key.toString());
    }
}

bool TMemIniFile::UpdateFile() const {
    if (FFileName.isEmpty() || FReadFailed)
        return false;
    QString text;
    for (qsizetype i = 0; i < FSections.size(); ++i) {
        if (!FSections[i].Header.isNull()) {
            text += FSections[i].Header;
            text += QLatin1Char('\n');
        }
        for (qsizetype j = FSections[i].First, end = SectionEnd(i); j < end; ++j) {
            const TLine& l = FLines[j];
            if (l.Key.isEmpty()) {
                AppendRun(text, l.Raw);
            } else {
                text += l.Raw;
                text += QLatin1Char('\n');
            }
        }
    }
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return ReplaceFileContents(FFileName, bytes);
}
