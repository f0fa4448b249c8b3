// Faults the INI fuzzers found: names with line breaks that could be written but not read
// back, byte-order marks after the first that each save dropped one of, and unpaired UTF-16
// surrogates that a save turned into something else.
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("marks.ini"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(IniFileNames, NameWithLineBreaksReadsBackAsWritten) {
    TMemIniFile ini(QString{});
    const QString section = QStringLiteral("Two\nLines");
    const QString key = QStringLiteral("Key\r\nName");
    ini.WriteString(section, key, QStringLiteral("value"));
    EXPECT_TRUE(ini.SectionExists(section));
    EXPECT_TRUE(ini.ValueExists(section, key));
    EXPECT_EQ(ini.ReadString(section, key, QStringLiteral("missing")), QStringLiteral("value"));
    ini.WriteInteger(section, key, -12);
    EXPECT_EQ(ini.ReadInteger(section, key, 0), -12);
    ini.DeleteKey(section, key);
    EXPECT_FALSE(ini.ValueExists(section, key));
    ini.EraseSection(section);
    EXPECT_FALSE(ini.SectionExists(section));
}

TEST(IniFileMarks, OnlyTheFirstMarkIsTakenOff) {
    EXPECT_EQ(TMemIniFile::DecodeText("\xEF\xBB\xBF\xEF\xBB\xBFx"), QStringLiteral("\uFEFFx"));
    EXPECT_EQ(TMemIniFile::DecodeText(QByteArray("\xFF\xFE\xFF\xFEx\0", 6)),
              QStringLiteral("\uFEFFx"));
    EXPECT_EQ(TMemIniFile::DecodeText(QByteArray("\xFE\xFF\xFE\xFF\0x", 6)),
              QStringLiteral("\uFEFFx"));
}

// A mark in front of a section header hides the header; a save must not uncover it.
TEST(IniFileMarks, SavingKeepsTheFileMeaning) {
    QTemporaryDir dir;
    const QByteArray mark("\xFF\xFE");
    const QByteArray body("[\0A\0]\0\n\0k\0=\0001\0\n\0", 16);
    const QString path = WriteFile(dir, mark + mark + mark + body);
    const TMemIniFile before(path);
    ASSERT_TRUE(before.UpdateFile());
    const TMemIniFile after(path);
    EXPECT_FALSE(before.SectionExists(QStringLiteral("A")));
    EXPECT_EQ(after.SectionExists(QStringLiteral("A")), before.SectionExists(QStringLiteral("A")));
    EXPECT_EQ(after.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("none")),
              QStringLiteral("none"));
}

// UTF-8 cannot hold an unpaired surrogate: it reads as the replacement character, which a save
// keeps.
TEST(IniFileMarks, UnpairedSurrogateSurvivesASave) {
    QTemporaryDir dir;
    const QString text = QStringLiteral("[S]\nk=") + QChar(0xD800) + QStringLiteral("x\n");
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    const QString path = WriteFile(dir, bytes);
    const TMemIniFile before(path);
    const QString expected = QString(QChar::ReplacementCharacter) + QStringLiteral("x");
    EXPECT_EQ(before.ReadString(QStringLiteral("S"), QStringLiteral("k"), {}), expected);
    ASSERT_TRUE(before.UpdateFile());
    const TMemIniFile after(path);
    EXPECT_EQ(after.ReadString(QStringLiteral("S"), QStringLiteral("k"), {}), expected);
}

} // namespace
