// A whole INI file: parsed, read, changed, written back and read again. What the first object
// holds after the changes is what the file written from it reads as.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "platform/IniFile.h"

#include <QRegularExpression>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Section and key names to ask both objects about: those the file seems to hold, by a rough
// reading of its lines, and those the changes used.
struct TNames {
    QStringList Sections;
    QStringList Keys;
};

// Only the whole line is trimmed, so " [a] " gives section "a" but "k = 1" gives key "k " with its
// space. A line starting with "=" gives no key.
void CollectNames(const QString& text, TNames& names) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(lineEnd)) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) && t.size() >= 2)
            names.Sections.append(t.mid(1, t.size() - 2));
        else if (t.indexOf(QLatin1Char('=')) > 0)
            names.Keys.append(t.left(t.indexOf(QLatin1Char('='))));
    }
}

QString Name(FuzzedDataProvider& fdp) {
    return QString::fromUtf8(fdp.ConsumeRandomLengthString(24));
}

// A value as WriteString stores it: line breaks become spaces, ends trimmed.
QString Stored(const QString& value) {
    QString v = value;
    // Each break character is replaced on its own, so "a\r\nb" gets two spaces. Trimming comes
    // last to drop those left by breaks at the ends.
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v.trimmed();
}

// Tells whether Change may expect a written value back under this key. The tests run on the stored
// form, so "\n;x" is refused as well, because it becomes ";x".
bool WritableKey(const QString& key) {
    const QString k = Stored(key);
    return !k.isEmpty() && !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char(';')) &&
           !k.startsWith(QLatin1Char('['));
}

void Change(TMemIniFile& ini, FuzzedDataProvider& fdp, TNames& names) {
    const int op = fdp.ConsumeIntegralInRange(0, 5);
    const QString section = Name(fdp);
    const QString key = Name(fdp);
    // Names are recorded before the operation runs, so CheckSame also asks about deleted keys and
    // erased sections, which must be absent from both objects.
    names.Sections.append(section);
    names.Keys.append(key);
    switch (op) {
    case 0: {
        const QString value = Name(fdp);
        ini.WriteString(section, key, value);
        if (WritableKey(key))
            FUZZ_CHECK(ini.ReadString(section, key, QString()) == Stored(value));
        break;
    }
    case 1: {
        const int value = fdp.ConsumeIntegral<int>();
        ini.WriteInteger(section, key, value);
        // The default differs from the value for every int (5 gives -6), so a lost write cannot
        // pass as a match.
        if (WritableKey(key))
            FUZZ_CHECK(ini.ReadInteger(section, key, ~value) == value);
        break;
    }
    case 2: {
        const bool value = fdp.ConsumeBool();
        ini.WriteBool(section, key, value);
        if (WritableKey(key))
            FUZZ_CHECK(ini.ReadBool(section, key, !value) == value);
        break;
    }
    case 3:
        ini.DeleteKey(section, key);
        FUZZ_CHECK(!ini.ValueExists(section, key));
        break;
    case 4:
        ini.EraseSection(section);
        FUZZ_CHECK(!ini.SectionExists(section));
        break;
    default: {
        QStringList keys;
        ini.ReadSection(section, keys);
        break;
    }
    }
}

void CheckSame(const TMemIniFile& a, const TMemIniFile& b, const TNames& names) {
    for (const QString& section : names.Sections) {
        FUZZ_CHECK(a.SectionExists(section) == b.SectionExists(section));
        QStringList keysA, keysB;
        a.ReadSection(section, keysA);
        b.ReadSection(section, keysB);
        // List equality includes order, so the keys must come back in the same sequence too.
        FUZZ_CHECK(keysA == keysB);
        // Adding the collected names also compares keys this section lacks, where both objects
        // must fall back to the default alike.
        for (const QString& key : keysA + names.Keys) {
            FUZZ_CHECK(a.ValueExists(section, key) == b.ValueExists(section, key));
            FUZZ_CHECK(a.ReadString(section, key, QStringLiteral("\x01")) ==
                       b.ReadString(section, key, QStringLiteral("\x01")));
            FUZZ_CHECK(a.ReadInt64(section, key, -7) == b.ReadInt64(section, key, -7));
            FUZZ_CHECK(a.ReadInteger(section, key, -7) == b.ReadInteger(section, key, -7));
            FUZZ_CHECK(a.ReadBool(section, key, true) == b.ReadBool(section, key, true));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzApp();
    FuzzedDataProvider fdp(data, size);
    // The string ends at 4096 bytes or at a backslash not followed by another; what remains drives
    // the changes.
    const std::string contents = fdp.ConsumeRandomLengthString(4096);
    const QByteArray bytes(contents.data(), static_cast<qsizetype>(contents.size()));
    const QString path = FuzzPath(QStringLiteral("fuzz.ini"));
    WriteFuzzFile(path, bytes);

    TMemIniFile ini(path);
    TNames names;
    CollectNames(TMemIniFile::DecodeText(bytes), names);
    // Stops when the input is used up, since the provider would then yield only zeros and empty
    // names.
    for (int i = 0; i < 16 && fdp.remaining_bytes() > 0; ++i)
        Change(ini, fdp, names);
    // Both lists are asked about in pairs: keep them short enough to stay fast.
    names.Sections.removeDuplicates();
    // Duplicates go before the cut, so the 32 places hold distinct names, those from the file
    // first.
    names.Keys.removeDuplicates();
    names.Sections = names.Sections.mid(0, 32);
    names.Keys = names.Keys.mid(0, 32);

    // The save must succeed before the same path is parsed afresh, or the comparison would run
    // against the old contents.
    FUZZ_CHECK(ini.UpdateFile());
    const TMemIniFile reread(path);
    CheckSame(ini, reread, names);
    return 0;
}
