// Every text the player reads comes from the language in use: a marker language made from the
// text table shows on every menu item, tool tip, dialog and message reached here, windows that
// are open follow a change of language, and saving a language writes every key.
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/PictureCommands.h"
#include "platform/IniFile.h"
#include "platform/Widgets.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/input/KeysDialog.h"
#include "shell/play/ScoreWindow.h"
#include "shell/settings/UserThemes.h"
#include "shell/texts/LanguageFileText.h"
#include "shell/texts/ShellTexts.h"
#include "shell/themes/ThemeChooser.h"
#include "support/FileHelpers.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Marker = QStringLiteral("«x»");

// Every key's English text behind the marker: a text shown without it did not come from the
// table.
QByteArray MarkerLanguage() {
    return LanguageFileText(QStringLiteral("marker"), QString(), [](const TTextKey& key) {
        return Marker + QString::fromUtf8(key.English);
    });
}

// Texts that are no words of ours: numbers (the level items, the cell-size folders, the value
// labels, the coordinates in the generator's status bar).
bool NoWords(const QString& text) {
    static const QRegularExpression numbers(QStringLiteral("^[0-9IVX, ]*$"));
    return numbers.match(text).hasMatch();
}

class LanguageTexts : public MainWindowFixture {
protected:
    TDesktopLog Log;
    QStringList Told;
    QStringList Unmarked;
    int Checked = 0; // texts of ours seen, so that a walk that finds nothing fails
    QPointer<TBGGeneratorForm> Generator;

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [this](const QString& text) { Told << text; };
    }
    void TearDown() override {
        delete Generator.data();
        MainWindowFixture::TearDown();
    }
    QString Theme() const { return Write(QStringLiteral("t.ini"), "[Stakkato]\nFigureSize=16\n"); }
    void Check(const QString& where, const QString& text) {
        if (text.isEmpty() || NoWords(text))
            return;
        ++Checked;
        if (!text.startsWith(Marker))
            Unmarked << where + QStringLiteral(": ") + text;
    }
    void CheckMenu(const QMenu* menu) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            Check(item->objectName(), item->text());
            if (item->menu())
                CheckMenu(item->menu());
        }
    }
    // Each line of a tool tip is a text of its own (the generator's hint and help).
    void CheckToolTips(const QWidget& window) {
        for (const QWidget* w : window.findChildren<QWidget*>())
            for (const QString& line : w->toolTip().split(u'\n'))
                Check(w->objectName() + QStringLiteral(" tool tip"), line);
    }
    // Qt's standard buttons are Qt's own texts, translated by Qt's translations.
    void CheckButtons(const QWidget& window) {
        for (const QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (box->standardButton(b) == QDialogButtonBox::NoButton)
                    Check(b->objectName(), b->text());
    }
    void CheckHeaders(const QTableWidget& table) {
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.horizontalHeaderItem(c))
                Check(table.objectName() + QStringLiteral(" column"),
                      table.horizontalHeaderItem(c)->text());
    }
};

} // namespace

// The walk: the main window's buttons, labels, whole popup menu (Tools, Style and the file
// submenus included), tool tips, file dialog titles and messages, the Keys dialog, the score
// window, the Themes window, the file context menu and the generator window with its menu and
// filters.
TEST_F(LanguageTexts, EveryTextShownComesFromTheLanguage) {
    Start({Theme(), Write(QStringLiteral("marker.ini"), MarkerLanguage())});
    for (const TSpeedButton* b : Form->findChildren<TSpeedButton*>())
        Check(b->objectName(), b->text());
    for (const TLabel* l : Form->findChildren<TLabel*>())
        Check(l->objectName(), l->text());
    CheckMenu(Form->findChild<QMenu*>(QStringLiteral("StakkaPM")));
    CheckToolTips(*Form);

    for (const char* item : {"OpenMI", "SaveMI", "Open2MI", "Save2MI"})
        Find<QAction>(item)->trigger();
    ASSERT_EQ(Log.Titles.size(), 4);
    for (const QString& title : Log.Titles)
        Check(QStringLiteral("file dialog"), title);
    Form->Pieces().Applier.ApplyStyle(QStringLiteral("No such style"));
    Form->SaveLangFile(Files.FilePath(QStringLiteral("no/such/folder/lang.ini")));
    ASSERT_EQ(Told.size(), 2);
    for (const QString& text : Told)
        Check(QStringLiteral("message"), text);

    TKeysDialog keys{TKeyMap()};
    Check(QStringLiteral("Keys dialog"), keys.windowTitle());
    CheckButtons(keys);
    for (const QLabel* l : keys.findChildren<QLabel*>())
        Check(l->objectName(), l->text());
    auto* table = keys.findChild<QTableWidget*>(QStringLiteral("KeysTable"));
    ASSERT_NE(table, nullptr);
    CheckHeaders(*table);
    // The key cells hold key names that Qt composes ("Ctrl+K"); the actions are ours.
    for (int r = 0; r < table->rowCount(); ++r)
        Check(QStringLiteral("action"), table->item(r, 0)->text());

    Find<QAction>("ScoresMI")->trigger();
    TScoreWindow* scores = Form->Pieces().Items->Scores();
    ASSERT_NE(scores, nullptr);
    Check(QStringLiteral("score window"), scores->windowTitle());
    for (int t = 0; t < scores->Pages()->count(); ++t) {
        Check(QStringLiteral("score page"), scores->Pages()->tabText(t));
        if (auto* page = qobject_cast<QTableWidget*>(scores->Pages()->widget(t))) {
            // The first column is the place: "#".
            page->setHorizontalHeaderItem(0, nullptr);
            CheckHeaders(*page);
        }
    }

    // One theme of the player's own to list: one readable, and one that cannot be read.
    const QString own = UserThemeFolder(true);
    ASSERT_FALSE(own.isEmpty());
    WriteFile(own + QStringLiteral("Mine.ini"), "[Stakkato]\nFigureSize=24\n");
    WriteFile(own + QStringLiteral("Broken.ini"), "no theme");
    Find<QAction>("ChooserMI")->trigger();
    auto* chooser = Form->findChild<TThemeChooser*>();
    ASSERT_NE(chooser, nullptr);
    Check(QStringLiteral("Themes window"), chooser->windowTitle());
    CheckButtons(*chooser);
    ASSERT_GT(chooser->List()->count(), 0);
    // The details come once the window's reading of the files has entered them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->EntriesDone(); }));
    for (int i = 0; i < chooser->List()->count(); ++i) // a theme's name is its file's name
        Check(QStringLiteral("theme details"), chooser->List()->item(i)->text().section(u'\n', 1));

    std::unique_ptr<QMenu> files(CreateICM(Form.get(), Files.FilePath(QStringLiteral("."))));
    ASSERT_NE(files, nullptr);
    CheckMenu(files.get());

    Find<QAction>("BGGeneratorMI")->trigger();
    Generator = ::BGGeneratorForm;
    ASSERT_FALSE(Generator.isNull());
    Check(QStringLiteral("generator"), Generator->windowTitle());
    CheckToolTips(*Generator);
    CheckMenu(Generator->PopupMenu1);
    for (const QString& filter : OpenPictureFilter().split(QStringLiteral(";;")))
        Check(QStringLiteral("picture filter"), filter);
    // Its messages: settings that cannot be read (a folder), a picture that cannot be written.
    QStringList errors;
    Generator->ShowError = [&errors](const QString& message) { errors << message; };
    Generator->ChooseSaveIni = [this] { return Files.FilePath(QStringLiteral(".")); };
    Generator->Save2TBClick();
    Generator->ChooseSavePicture = [this] {
        return std::optional<TBGGeneratorForm::TSaveChoice>{
            {Files.FilePath(QStringLiteral("no/such/folder/bg.png")), 1}};
    };
    Generator->Save1TBClick();
    ASSERT_EQ(errors.size(), 2);
    for (const QString& error : errors)
        Check(QStringLiteral("generator message"), error.section(u'\n', 0, 0));

    EXPECT_GT(Checked, 250);
    EXPECT_TRUE(Unmarked.isEmpty()) << qPrintable(Unmarked.join(u'\n'));
}

// A language chosen while the generator is open changes its title, tool tips and menu, and
// the main window's menu items beyond the popup menu's own texts, at once.
TEST_F(LanguageTexts, OpenWindowsFollowALanguageChosenLater) {
    Start({});
    QAction* restart = Find<QAction>("RestartMI");
    ASSERT_EQ(restart->text(), QStringLiteral("Restart"));
    Find<QAction>("BGGeneratorMI")->trigger();
    Generator = ::BGGeneratorForm;
    ASSERT_FALSE(Generator.isNull());
    ASSERT_EQ(Generator->windowTitle(), QStringLiteral("Background generator"));
    WriteFile(UserThemeFolder(true) + QStringLiteral("Mine.ini"), "[Stakkato]\nGameType=2\n");
    Find<QAction>("ChooserMI")->trigger();
    auto* chooser = Form->findChild<TThemeChooser*>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->List()->count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->EntriesDone(); }));
    ASSERT_EQ(chooser->List()->item(0)->text(), QStringLiteral("Mine\n32 px, plain"));

    Form->LoadLangFile(Write(QStringLiteral("marker.ini"), MarkerLanguage()));
    EXPECT_EQ(restart->text(), Marker + QStringLiteral("Restart"));
    EXPECT_EQ(Generator->windowTitle(), Marker + QStringLiteral("Background generator"));
    EXPECT_EQ(chooser->windowTitle(), Marker + QStringLiteral("Themes"));
    EXPECT_EQ(chooser->OpenButton()->text(), Marker + QStringLiteral("Open"));
    EXPECT_EQ(chooser->List()->item(0)->text(), QStringLiteral("Mine\n") + Marker +
                                                    QStringLiteral("32 px, ") + Marker +
                                                    QStringLiteral("plain"));
    EXPECT_TRUE(Generator->WidthE->toolTip().startsWith(Marker + QStringLiteral("Width")));
    EXPECT_EQ(Generator->Save1MI->text(), Marker + QStringLiteral("Save"));

    // A language that names only a few keys: English for the rest, nothing of the marker.
    Form->LoadLangFile(Write(QStringLiteral("few.ini"), "[Menu]\nRestartMI=Neu starten\n"));
    EXPECT_EQ(restart->text(), QStringLiteral("Neu starten"));
    EXPECT_EQ(Generator->windowTitle(), QStringLiteral("Background generator"));
    EXPECT_EQ(Generator->Save1MI->text(), QStringLiteral("Save"));
}

// Shift+S writes a complete language: every key of every table, the texts as shown, and the
// sections the captions and menu texts have always had.
TEST_F(LanguageTexts, SavingALanguageWritesEveryKey) {
    Start({Theme(), Write(QStringLiteral("few.ini"), "[Language]\nLocale=de\n"
                                                     "[Menu]\nRestartMI=Neu starten\n"
                                                     "[ButtonStart]\nCaption=Los\n")});
    const QString saved = Files.FilePath(QStringLiteral("saved.ini"));
    ASSERT_TRUE(Form->SaveLangFile(saved));
    const TMemIniFile ini(saved);
    int keys = 0;
    for (const TTextTable& table : AllTextTables())
        for (const TTextKey& key : table) {
            ++keys;
            EXPECT_TRUE(
                ini.ValueExists(QString::fromLatin1(key.Section), QString::fromLatin1(key.Key)))
                << key.Section << " " << key.Key;
        }
    EXPECT_GT(keys, 300);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Menu"), QStringLiteral("RestartMI"), {}),
              QStringLiteral("Neu starten"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("ButtonStart"), QStringLiteral("Caption"), {}),
              QStringLiteral("Los"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Language"), QStringLiteral("Locale"), {}),
              QStringLiteral("de"));
}
