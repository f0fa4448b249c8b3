// Every shipped language on every shipped theme: each button and caption label shows the
// language's caption, also where the theme paints it (a label with a shadow or contour in the
// background, a button with painted state pictures), at start-up and when chosen later.
#include "shipped/ShippedData.h"

#include "platform/IniFile.h"
#include "platform/Widgets.h"
#include "shell/skin/SkinnedButton.h"
#include "support/WindowFixture.h"
#include "theme/SkinNames.h"
#include "theme/ThemeReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int NextCaption = 5; // NextTL: its caption keeps its centre across languages

struct ShippedLanguageCaptions : MainWindowFixture {
    // The theme's values with the language's texts read on top, as the window holds them.
    static TThemeValues WithLanguage(const QString& theme, const QString& language) {
        const TThemeReadContext context = ShippedThemeContext(theme);
        TThemeValues values;
        ReadTheme(TMemIniFile(theme), values, context);
        ReadTheme(TMemIniFile(language), values, context, TThemeScope::Language);
        return values;
    }

    // A copy of the theme that carries the language's texts itself, with the Next caption
    // where the language put it: what the window must look like with the language.
    QString ThemeSpeaking(const QString& theme, const TThemeValues& texts, int nextLeft) const {
        const QString copy = Files.FilePath(QStringLiteral("speaking.ini"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(theme, copy));
        TMemIniFile ini(copy);
        TThemeValues values = texts;
        for (const TThemeKey& key : ThemeKeys())
            if (!key.IsStep() && key.Language)
                ini.WriteString(key.Section, key.Key, *std::get<QString*>(key.Value(values)));
        ini.WriteInteger(QStringLiteral("Text") + QString::fromLatin1(TextNames[NextCaption]),
                         QStringLiteral("Left"), nextLeft);
        EXPECT_TRUE(ini.UpdateFile());
        return copy;
    }

    static QImage Shot(TMainForm& form) { return form.grab().toImage(); }

    // The buttons and caption labels whose place looks different in the two pictures.
    QStringList Differing(const QImage& shown, const QImage& expected) const {
        QStringList names;
        if (shown.size() != expected.size())
            return {QStringLiteral("the whole window")};
        auto differs = [&](const QRect& r) { return shown.copy(r) != expected.copy(r); };
        for (const TSpeedButton* b : Form->findChildren<TSpeedButton*>())
            if (differs(b->geometry()))
                names << b->objectName() + QStringLiteral(" \"") + b->text() + u'"';
        for (const TLabel* l : Form->findChildren<TLabel*>())
            if (differs(l->geometry()))
                names << l->objectName() + QStringLiteral(" \"") + l->text() + u'"';
        if (names.isEmpty() && shown != expected)
            names << QStringLiteral("elsewhere");
        return names;
    }

    // The window shows the language's captions and looks like the theme that carries them.
    void ExpectCaptionsOf(const QString& theme, const QString& language) {
        SCOPED_TRACE(
            (QFileInfo(theme).fileName() + QStringLiteral(" in ") + QFileInfo(language).fileName())
                .toStdString());
        const TThemeValues expected = WithLanguage(theme, language);
        const TMainWidgets& w = Form->Pieces().W;
        for (int i = 0; i < ButtonCount; ++i)
            EXPECT_EQ(w.Buttons[i]->text(), expected.Buttons[i].Look.Caption) << ButtonNames[i];
        for (int i = 0; i < CaptionCount; ++i)
            EXPECT_EQ(w.Captions[i]->text(), expected.Texts[i].Look.Caption) << TextNames[i];
        const QImage shown = Shot(*Form);

        auto reference = std::make_unique<TMainForm>();
        reference->FormCreate({QStringLiteral("stakkato"), Seed,
                               ThemeSpeaking(theme, expected, w.Captions[NextCaption]->x())});
        reference->show();
        const QImage wanted = Shot(*reference);
        reference.reset();
        const QStringList differing = Differing(shown, wanted);
        EXPECT_TRUE(differing.isEmpty()) << differing.join(QStringLiteral(", ")).toStdString();
    }

    const QString Seed = QStringLiteral("--seed=11"); // the same random look in both windows
};

TEST_F(ShippedLanguageCaptions, EveryThemeShowsTheCaptionsOfEveryLanguage) {
    const QStringList languages = ShippedIniFiles(QStringLiteral("Languages"));
    ASSERT_GE(languages.size(), 2);
    for (const QString& theme : ShippedThemeFiles()) {
        // Chosen at start-up ...
        Start({Seed, theme, languages.first()});
        ExpectCaptionsOf(theme, languages.first());
        // ... and later, one after another, from the menu.
        for (const QString& language : languages.mid(1)) {
            Form->LoadLangFile(language);
            ExpectCaptionsOf(theme, language);
        }
        // "None" names no file: the captions stay those of the language before.
        Form->LoadLangFile(ShippedData(QStringLiteral("Languages/None.ini")));
        ExpectCaptionsOf(theme, languages.last());
        Form.reset();
    }
}

} // namespace
