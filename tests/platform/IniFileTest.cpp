/*
 * Checks TMemIniFile from raw bytes to typed values and back. A typical test writes bytes into a
 * temporary folder, loads them and reads by section and key; those that test saving then call
 * UpdateFile and compare the bytes on disk or load the file into a second object. Edits are
 * expected on disk only after UpdateFile, so tests of number and boolean parsing skip it and work
 * on a file that is never created. The fixture gives each test its own folder, which is why fixed
 * file names can be reused freely.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// GoogleTest builds a new fixture object for each test, so Dir starts empty every time, and its
// destructor removes the folder with whatever the test left in it.
class IniFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return Dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        // ASSERT_TRUE cannot be used here, since it returns without a value and this function
        // returns a QString. After a failed open the test therefore carries on.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The QFile closes as the function returns, so the bytes are flushed before a caller loads
        // the path.
        return Path(name);
    }
    QByteArray Read(const QString& path) const {
        QFile f(path);
        // A file that cannot be opened gives the same empty array as an empty one, so compare
        // against text that is not empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir Dir;
};

// The encoder adds no byte-order mark by default; the cases put it in front themselves. Its result
// is converted lazily, and the QByteArray return type forces that while the encoder still exists.
QByteArray Encoded(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// The same file in every encoding the reader must recognise.
TEST_F(IniFileTest, DetectsTheEncodingByByteOrderMark) {
    const QString text = QStringLiteral("[Sect]\nName=d\u00e9j\u00e0 \u20ac \u6f22\n");
    const QString expected = QStringLiteral("d\u00e9j\u00e0 \u20ac \u6f22");
    struct Case {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-16 LE", QByteArray("\xFF\xFE") + Encoded(QStringConverter::Utf16LE, text)},
        {"UTF-16 BE", QByteArray("\xFE\xFF") + Encoded(QStringConverter::Utf16BE, text)},
    };
    for (const Case& c : cases) {
        // Each round reuses f.ini: opening with WriteOnly truncates it, so nothing of the previous
        // encoding remains.
        const TMemIniFile ini(Write(QStringLiteral("f.ini"), c.bytes));
        EXPECT_EQ(ini.ReadString("Sect", "Name", "missing"), expected) << c.label;
        // The mark itself must not end up in the first section's name.
        EXPECT_TRUE(ini.SectionExists("Sect")) << c.label;
    }
}

TEST_F(IniFileTest, WithoutByteOrderMarkReadsWindows1252) {
    // The byte E9 followed by a line feed is not valid UTF-8, which rules that encoding out. The
    // bytes 80, 99, 9F and 8A are the ones where Windows-1252 differs from Latin-1, so a plain
    // Latin-1 reading would fail on B.
    const TMemIniFile ini(Write("a.ini", "[S]\nA=caf\xE9\nB=\x80 \x99 \x9F \x8A\nC=\x8D\n"));
    EXPECT_EQ(ini.ReadString("S", "A", {}), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(ini.ReadString("S", "B", {}), QStringLiteral("\u20ac \u2122 \u0178 \u0160"));
    EXPECT_EQ(ini.ReadString("S", "C", {}), QStringLiteral("\u008d")); // unassigned byte
}

TEST_F(IniFileTest, WithoutByteOrderMarkValidUtf8ReadsAsUtf8) {
    // As Linux editors save it: no mark, multi-byte sequences.
    const TMemIniFile ini(Write("u.ini", "[S]\nA=caf\xC3\xA9 \xE2\x82\xAC\nB=plain\n"));
    EXPECT_EQ(ini.ReadString("S", "A", {}), QStringLiteral("caf\u00e9 \u20ac"));
    EXPECT_EQ(ini.ReadString("S", "B", {}), QStringLiteral("plain"));
}

TEST_F(IniFileTest, SyntaxRules) {
    const TMemIniFile ini(Write("s.ini", "Loose=before any section\r\n"
                                         "  [ Main ]  \r\n"
                                         "  Key One  =   spaced value  \r\n"
                                         ";Commented=1\r\n"
                                         "Formula=a=b+c\r\n"
                                         "NoEquals\r\n"
                                         "Dup=first\r\n"
                                         "dup=second\r\n"
                                         "Empty=\r\n"
                                         "[Other]\r\n"
                                         "Key One=other section\r\n"));
    EXPECT_EQ(ini.ReadString("main", "KEY ONE", {}), "spaced value");
    // Only the first equals sign separates key from value; later ones belong to the value.
    EXPECT_EQ(ini.ReadString("MAIN", "formula", {}), "a=b+c");
    EXPECT_EQ(ini.ReadString("Main", "Dup", {}), "first");
    // A key with an empty value is present, so the default is not used. It serves only when the
    // key or its section is missing, as with Missing below.
    EXPECT_EQ(ini.ReadString("Main", "Empty", "def"), "");
    EXPECT_TRUE(ini.ValueExists("Main", "Empty"));
    EXPECT_FALSE(ini.ValueExists("Main", ";Commented"));
    EXPECT_FALSE(ini.ValueExists("Main", "Commented"));
    EXPECT_FALSE(ini.ValueExists("Main", "NoEquals"));
    EXPECT_FALSE(ini.ValueExists("", "Loose"));
    EXPECT_EQ(ini.ReadString("Other", "Key One", {}), "other section");
    EXPECT_EQ(ini.ReadString("Missing", "Key One", "def"), "def");

    // The list starts with a stale entry to show that ReadSection replaces its content. Keys come
    // back in file order with the spelling of the file, and the repeated dup is left out.
    QStringList keys{"stale"};
    ini.ReadSection("main", keys);
    EXPECT_EQ(keys, QStringList({"Key One", "Formula", "Dup", "Empty"}));
}

TEST_F(IniFileTest, WritingKeepsEverythingElse) {
    const QString path = Write("w.ini", "; theme by someone\n"
                                        "[A]\n"
                                        "Keep=1\n"
                                        "; note about Change\n"
                                        "Change=old\n"
                                        "\n"
                                        "[B]\n"
                                        "Other=x\n");
    TMemIniFile ini(path);
    // The value changes in place and the key keeps its spelling from the file, so the saved line
    // is Change=new although the caller wrote CHANGE.
    ini.WriteString("a", "CHANGE", "new");
    // A new key goes after the last key of its section but before the blank line that separates it
    // from [B].
    ini.WriteString("A", "Added", "v");
    // The section does not exist yet, so it is added at the end of the file with a blank line in
    // front.
    ini.WriteInteger("C", "Num", -5);
    ASSERT_TRUE(ini.UpdateFile());
    // The input had no byte-order mark, but the saved file starts with one, so the next load does
    // not have to guess the encoding.
    EXPECT_EQ(Read(path), QByteArray("\xEF\xBB\xBF"
                                     "; theme by someone\n"
                                     "[A]\n"
                                     "Keep=1\n"
                                     "; note about Change\n"
                                     "Change=new\n"
                                     "Added=v\n"
                                     "\n"
                                     "[B]\n"
                                     "Other=x\n"
                                     "\n"
                                     "[C]\n"
                                     "Num=-5\n"));
}

TEST_F(IniFileTest, ValuesRoundTrip) {
    const QString path = Path("r.ini");
    // The last character lies outside the 16-bit range: a surrogate pair in QString and four bytes
    // in UTF-8. The equals signs check that the value is split off at the first one only.
    const QString tricky = QStringLiteral("x=y=z \u00e7\u20ac\u6f22\U0001F600");
    {
        TMemIniFile ini(path); // a missing file starts empty
        EXPECT_FALSE(ini.SectionExists("S"));
        ini.WriteString("S", "Tricky", tricky);
        // Written out unchanged, this value would become four lines, among them a section header
        // and a key.
        ini.WriteString("S", "Injected", "a\n[Evil]\nKey=1\r\nb");
        ini.WriteBool("S", "On", true);
        ini.WriteBool("S", "Off", false);
        ASSERT_TRUE(ini.UpdateFile());
    }
    const QByteArray bytes = Read(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("On=1\n"));
    EXPECT_TRUE(bytes.contains("Off=0\n"));

    const TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "Tricky", {}), tricky);
    // A line break in a value must not plant a section or key of its own.
    EXPECT_FALSE(ini.SectionExists("Evil"));
    // Only the start is checked, so the test does not fix what the line breaks turn into.
    EXPECT_TRUE(ini.ReadString("S", "Injected", {}).startsWith("a"));
    EXPECT_TRUE(ini.ReadBool("S", "On", false));
    EXPECT_FALSE(ini.ReadBool("S", "Off", true));
}

TEST_F(IniFileTest, Integers) {
    // No case expects 4242 as a parsed number, so getting it back means the text was rejected.
    const int def = 4242;
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"17", 17},
        {"-12", -12},
        {"+7", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"-$10", -16},
        {"$FF00000F", -16777201}, // a system colour written in hex
        {"$FFFFFFFF", -1},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", def},
        {"-2147483649", def},
        {"$100000000", def},
        {"99999999999999999999999999", def},
        {"12abc", def},
        {"1.5", def},
        {"", def},
        {"-", def},
        {"$", def},
        {"0x", def},
        {"0x-1", def},
        {"1 2", def},
        {"\xd9\xa1\xd9\xa2", def}, // Arabic-Indic digits are no integer here
    };
    for (const Case& c : cases) {
        // UpdateFile is not called, so none.ini never appears and each round starts with no keys.
        TMemIniFile ini(Path("none.ini"));
        ini.WriteString("S", "V", QString::fromUtf8(c.text));
        EXPECT_EQ(ini.ReadInteger("S", "V", def), c.expected) << c.text;
    }
    TMemIniFile ini(Path("none.ini"));
    EXPECT_EQ(ini.ReadInteger("S", "Missing", def), def);
}

TEST_F(IniFileTest, Int64) {
    const qint64 def = -99;
    struct Case {
        const char* text;
        qint64 expected;
    } cases[] = {
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", def},
        {"-9223372036854775809", def},
        {"$FFFFFFFFFFFFFFFF", -1},
        {"$10000000000000000", def},
        {"4294967296", 4294967296LL},
        {"12abc", def},
    };
    for (const Case& c : cases) {
        TMemIniFile ini(Path("none.ini"));
        ini.WriteString("S", "V", c.text);
        EXPECT_EQ(ini.ReadInt64("S", "V", def), c.expected) << c.text;
    }
}

TEST_F(IniFileTest, Booleans) {
    struct Case {
        const char* text;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    } cases[] = {
        {"1", true, true},    {"0", false, false},  {"5", true, true},     {"-1", true, true},
        {"$0", false, false}, {"yes", false, true}, {"true", false, true}, {"", false, true},
    };
    for (const Case& c : cases) {
        TMemIniFile ini(Path("none.ini"));
        ini.WriteString("S", "B", c.text);
        EXPECT_EQ(ini.ReadBool("S", "B", false), c.whenDefaultFalse) << c.text;
        EXPECT_EQ(ini.ReadBool("S", "B", true), c.whenDefaultTrue) << c.text;
    }
}

TEST_F(IniFileTest, EraseAndDelete) {
    // Section A appears twice in different case, with [B] between, so erasing has to remove two
    // separate blocks and leave the one in the middle.
    TMemIniFile ini(Write("e.ini", "[A]\nx=1\ny=2\n[B]\nz=3\n[a]\nw=4\n"));
    ini.DeleteKey("A", "X");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    EXPECT_EQ(ini.ReadString("A", "y", {}), "2");
    ini.EraseSection("a"); // both spellings go
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_EQ(ini.ReadString("B", "z", {}), "3");
    // Writing after the erase starts a new section that holds only x. The checks after reloading
    // make sure that y and w do not come back with it.
    ini.WriteString("A", "x", "new");
    ASSERT_TRUE(ini.UpdateFile());
    const TMemIniFile again(ini.FileName());
    EXPECT_EQ(again.ReadString("A", "x", {}), "new");
    EXPECT_FALSE(again.ValueExists("A", "y"));
    EXPECT_FALSE(again.ValueExists("A", "w"));
}

TEST_F(IniFileTest, HugeOrBinaryFilesReadAsEmptyOrHarmless) {
    const QString huge = Path("huge.ini");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[S]\nK=1\n");
        // Growing the file keeps the section at its start, so the last check fails if the reader
        // takes in just the first part instead of refusing the whole file.
        ASSERT_TRUE(f.resize(TMemIniFile::MaxFileSize + 1));
    }
    EXPECT_FALSE(TMemIniFile(huge).SectionExists("S"));

    QByteArray noise;
    for (int i = 0; i < 70000; ++i)
        noise.append(static_cast<char>((i * 7919) % 256));
    noise.prepend("\xFF\xFE"); // claims UTF-16 and ends in half a character
    const TMemIniFile binary(Write("bin.ini", noise));
    QStringList keys;
    binary.ReadSection("S", keys);
    EXPECT_EQ(binary.ReadInteger("S", "K", 3), 3);

    EXPECT_FALSE(TMemIniFile(Dir.path()).SectionExists("S")); // a folder is no file
}

// Editors end lines with LF, CR LF or (old Mac ones) CR alone, and a file edited by several
// may mix them: all read as the same lines, and a save writes them with LF. A lone CR kept
// inside a value would become a space when the value is written, so it would change across
// a save.
TEST_F(IniFileTest, CrLfAndCrAloneEndLinesAlike) {
    const QByteArray lines[] = {"; a theme", "[Stakkato]", "ClientWidth=640", "",
                                "[Field]",   "Color=$FF",  "Left=3"};
    const QByteArray saved = "\xEF\xBB\xBF; a theme\n[Stakkato]\nClientWidth=640\n\n[Field]\n"
                             "Color=$FF\nLeft=3\nTop=9\n";
    // The last entry mixes all three endings in turn. The empty line has index 3 and so ends in
    // CR, right after a CR LF; an LF there after a lone CR would read as one CR LF and the blank
    // line would vanish.
    const QList<QByteArray> ends[] = {{"\n"}, {"\r\n"}, {"\r"}, {"\r", "\n", "\r\n"}};
    for (const QList<QByteArray>& end : ends) {
        QByteArray text;
        for (qsizetype i = 0; i < qsizetype(std::size(lines)); ++i)
            text += lines[i] + end[i % end.size()];
        SCOPED_TRACE(text.toStdString());
        TMemIniFile ini(Write("theme.ini", text));
        EXPECT_EQ(ini.ReadInteger("Stakkato", "ClientWidth", 0), 640);
        EXPECT_EQ(ini.ReadInteger("Field", "Color", 0), 255);
        QStringList keys;
        ini.ReadSection("Field", keys);
        EXPECT_EQ(keys, QStringList({"Color", "Left"}));
        ini.WriteInteger("Field", "Top", 9);
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(Read(Path("theme.ini")), saved);
    }

    // A CR inside what looked like one value ends it there: the value reads the same before
    // and after a save.
    TMemIniFile ini(Write("values.ini", "[S]\nK=a\rb=2\nL=c \r\r\nM=d\r"));
    const auto check = [](const TMemIniFile& f) {
        EXPECT_EQ(f.ReadString("S", "K", {}), "a");
        EXPECT_EQ(f.ReadString("S", "b", {}), "2");
        EXPECT_EQ(f.ReadString("S", "L", {}), "c");
        EXPECT_EQ(f.ReadString("S", "M", {}), "d");
    };
    check(ini);
    ini.WriteString("S", "N", "e");
    ASSERT_TRUE(ini.UpdateFile());
    check(TMemIniFile(Path("values.ini")));
    EXPECT_EQ(Read(Path("values.ini")), "\xEF\xBB\xBF[S]\nK=a\nb=2\nL=c \n\nM=d\nN=e\n");
}

TEST_F(IniFileTest, WriteReplacesTheFileAsAWhole) {
    const QString path = Write("atomic.ini", "[S]\nK=old\n");
    // Nothing is read through this handle before the save, so the later readAll takes its bytes
    // from the old file and not from a buffer filled earlier.
    QFile oldHandle(path);
    ASSERT_TRUE(oldHandle.open(QIODevice::ReadOnly));
    TMemIniFile ini(path);
    ini.WriteString("S", "K", "new");
    ASSERT_TRUE(ini.UpdateFile());
    // The old file was replaced, not truncated and rewritten in place: a reader that had it
    // open still sees it whole.
    EXPECT_EQ(oldHandle.readAll(), QByteArray("[S]\nK=old\n"));
    EXPECT_EQ(TMemIniFile(path).ReadString("S", "K", {}), "new");
}

TEST_F(IniFileTest, UnwritableTargetsFail) {
    // A regular file named plain makes plain/boot.ini impossible to create.
    Write("plain", "not a folder");
    TMemIniFile inFile(Path("plain/boot.ini"));
    inFile.WriteString("S", "K", "v");
    EXPECT_FALSE(inFile.UpdateFile());

    ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.ini"));
    TMemIniFile onFolder(Path("folder.ini"));
    onFolder.WriteString("S", "K", "v");
    EXPECT_FALSE(onFolder.UpdateFile());
    // A failed save must also leave the folder itself in place.
    EXPECT_TRUE(QFileInfo(Path("folder.ini")).isDir());

    EXPECT_FALSE(TMemIniFile(QString()).UpdateFile());
    // Nothing but the files above was left behind (no temporary files).
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"folder.ini", "plain"}));
}

} // namespace

// Names are matched without regard to case beyond ASCII too, whether the section is searched
// key by key or through its index (many keys).
TEST_F(IniFileTest, NamesOutsideAsciiMatchWithoutRegardToCase) {
    QByteArray text = "\xEF\xBB\xBF[\xC3\x84rger]\n\xC3\x96l=1\n[Many]\n";
    for (int i = 0; i < 20; ++i)
        text += "K" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    // The literal is split because b and e are hexadecimal digits and would otherwise be read as
    // part of the escape before them.
    text += "\xC3\x9C"
            "ber=2\n";
    TMemIniFile ini(Write("u.ini", text));
    EXPECT_EQ(ini.ReadString(QStringLiteral("\u00e4RGER"), QStringLiteral("\u00f6L"), {}), "1");
    EXPECT_EQ(ini.ReadString("many", QStringLiteral("\u00fcBER"), {}), "2");
    EXPECT_EQ(ini.ReadString("MANY", "k7", {}), "7");
    ini.WriteString(QStringLiteral("\u00c4RGER"), QStringLiteral("\u00d6L"), "3");
    // The first key of a name wins, so if the write had added a second key instead of changing the
    // existing one, this would still read 1.
    EXPECT_EQ(ini.ReadString(QStringLiteral("\u00e4rger"), QStringLiteral("\u00f6l"), {}), "3");
}
