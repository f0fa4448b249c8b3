// The process-wide texts: a language file fills the keys it has, English stands in for the
// rest, and windows hear of every change.
#include "platform/TextTable.h"
#include "platform/IniFile.h"
#include "support/TempFiles.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const TTextKey Keys[] = {
    {"Alpha", "One", "One"},
    {"Alpha", "Two", "Two %1"},
    {"Beta", "One", "Beta one"},
};
const TTextTable Table{Keys};

TMemIniFile Language(const TTempFolder& dir, const QByteArray& text) {
    return TMemIniFile(dir.Write(QStringLiteral("lang.ini"), text));
}

} // namespace

// A language that lacks a key, or leaves it empty, must not show a blank item: English
// stands in. Sections and keys are told apart (the same key in two sections).
TEST(TextTable, LoadedTextsWithEnglishForMissingOrEmptyKeys) {
    TTempFolder dir;
    TTexts& texts = TTexts::Current();
    texts.Load(Language(dir, "[alpha]\none=Eins\nTwo=  \n"), {Table});
    EXPECT_EQ(TableText(Table, "Alpha", "One"), QStringLiteral("Eins"));
    EXPECT_EQ(TableText(Table, "Alpha", "Two"), QStringLiteral("Two %1"));
    EXPECT_EQ(TableText(Table, "Beta", "One"), QStringLiteral("Beta one"));

    // A second language replaces the first completely: nothing of it stays behind.
    texts.Load(Language(dir, "[Beta]\nOne=Beta eins\n"), {Table});
    EXPECT_EQ(TableText(Table, "Alpha", "One"), QStringLiteral("One"));
    EXPECT_EQ(TableText(Table, "Beta", "One"), QStringLiteral("Beta eins"));
    texts.Reset();
    EXPECT_EQ(TableText(Table, "Beta", "One"), QStringLiteral("Beta one"));
}

// Open windows retranslate on this signal; a load or reset that did not announce itself
// would leave them in the old language.
TEST(TextTable, EveryLoadAndResetIsAnnounced) {
    TTempFolder dir;
    QSignalSpy changed(&TTexts::Current(), &TTexts::Changed);
    TTexts::Current().Load(Language(dir, "[Alpha]\nOne=Uno\n"), {Table});
    EXPECT_EQ(changed.count(), 1);
    TTexts::Current().Reset();
    EXPECT_EQ(changed.count(), 2);
}

// Saving writes every key with the text shown now, so a saved language is complete.
TEST(TextTable, SaveWritesEveryKeyWithItsCurrentText) {
    TTempFolder dir;
    TTexts::Current().Load(Language(dir, "[Alpha]\nTwo=Zwei %1\n"), {Table});
    TMemIniFile out(dir.FilePath(QStringLiteral("out.ini")));
    TTexts::Current().Save(out, {Table});
    EXPECT_EQ(out.ReadString(QStringLiteral("Alpha"), QStringLiteral("One"), {}),
              QStringLiteral("One"));
    EXPECT_EQ(out.ReadString(QStringLiteral("Alpha"), QStringLiteral("Two"), {}),
              QStringLiteral("Zwei %1"));
    EXPECT_EQ(out.ReadString(QStringLiteral("Beta"), QStringLiteral("One"), {}),
              QStringLiteral("Beta one"));
}
