// One wording: in every shipped theme, alone and with every shipped language, the buttons say
// the action they start, in the words the Keys dialog uses for it, and never the name of a
// key (a remapped key would make it wrong); the lives label says "Lives".
#include "shipped/ShippedData.h"

#include "platform/IniFile.h"
#include "platform/TextTable.h"
#include "platform/Widgets.h"
#include "support/WindowFixture.h"
#include "theme/LanguageTexts.h"
#include "theme/SkinNames.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

constexpr int LifeCaption = 3; // LifeTL

struct TActionButton {
    int Button;
    const char* Action; // its key in [Actions], the Keys dialog's names
};
const TActionButton ActionButtons[] = {{UpB, "Turn"}, {SpaceB, "Drop"}};

// The English text of a caption, as the text table gives it.
QString English(const std::string& section) {
    const TTextKey* key = FindTextKey(LanguageFileTexts, section.c_str(), "Caption");
    return key ? QString::fromUtf8(key->English) : QString();
}

struct ShippedActionCaptions : MainWindowFixture {
    // What the window shows, against the words of `language` (none: the theme alone, whose
    // words are the English ones).
    void ExpectActionWords(const TMemIniFile* language) {
        const TMainWidgets& w = Form->Pieces().W;
        for (const TActionButton& b : ActionButtons) {
            const QString action = language
                                       ? language->ReadString(QStringLiteral("Actions"),
                                                              QString::fromLatin1(b.Action), {})
                                       : English("Button" + std::string(ButtonNames[b.Button]));
            ASSERT_FALSE(action.isEmpty()) << b.Action;
            const QString shown = w.Buttons[b.Button]->text();
            EXPECT_EQ(shown.toStdString(), action.toStdString()) << ButtonNames[b.Button];
            EXPECT_NE(shown, QString::fromLatin1(ButtonNames[b.Button])) << "the key's name";
        }
        const QString lives = language ? language->ReadString(QStringLiteral("TextLife"),
                                                              QStringLiteral("Caption"), {})
                                       : English("TextLife");
        ASSERT_FALSE(lives.isEmpty());
        EXPECT_EQ(w.Captions[LifeCaption]->text().toStdString(), lives.toStdString());
        EXPECT_NE(w.Captions[LifeCaption]->text(), QString::fromLatin1(TextNames[LifeCaption]));
    }
};

TEST_F(ShippedActionCaptions, EveryThemeNamesTheActionsInEveryLanguage) {
    const QStringList languages = ShippedIniFiles(QStringLiteral("Languages"));
    ASSERT_GE(languages.size(), 2);
    for (const QString& theme : ShippedThemeFiles()) {
        {
            // A settings folder of its own: no language chosen before.
            TRedirectedSettings fresh;
            Start({theme});
            SCOPED_TRACE(QFileInfo(theme).fileName().toStdString());
            ExpectActionWords(nullptr);
            for (const QString& file : languages) {
                SCOPED_TRACE(QFileInfo(file).fileName().toStdString());
                Form->LoadLangFile(file);
                const TMemIniFile language(file);
                ExpectActionWords(&language);
            }
            Form.reset();
        }
    }
}

} // namespace
