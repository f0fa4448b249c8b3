// The lists in the main window's dialogs and windows scroll as a plain list does (see
// ShownLists.h), in the Themes window; and no dialog or window the main window opens is owned
// by the widget drawn in the scaling window's scene. The score table and the dialogs of a
// see-through window are the scaling window's own tests, a file dialog the file items' own.
#include "platform/IniFile.h"
#include "shell/screen/ScaledWindow.h"
#include "support/ShownLists.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

bool AnyDialogShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            return true;
    return false;
}

void CloseDialogs() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            w->close();
}

class DialogListsTest : public MainWindowFixture {
protected:
    std::unique_ptr<TScaledWindow> Shown;

    void TearDown() override {
        Shown.reset();
        MainWindowFixture::TearDown();
    }
    // The program's start: the main window shown through the scaling window.
    void StartScaled(const QStringList& args = {}) {
        Form = std::make_unique<TMainForm>();
        Form->FormCreate(QStringList{QStringLiteral("stakkato")} + args);
        Shown = std::make_unique<TScaledWindow>(*Form, Form->Pieces().Skin.WindowColor());
        Shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Shown.get()));
    }
    // Themes of the player's own, enough for the Themes window to scroll.
    void WriteUserThemes(int count) const {
        const QString folder = Settings.UserDataPath() + "/Stakkato/Themes/";
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            QFile f(folder + QStringLiteral("Theme%1.ini").arg(i, 2, 10, QChar(u'0')));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("[Stakkato]\nFigureSize=16\n[Field]\nColor=$") +
                    QByteArray::number(0x101010 * (i % 15 + 1), 16) + "\nGrid=0\n");
        }
    }
};

} // namespace

TEST_F(DialogListsTest, TheThemesWindowScrollsLikeAPlainList) {
    WriteUserThemes(40);
    StartScaled();
    Form->ChooserMIClick();
    TThemeChooser* chooser = Form->Pieces().Chooser.data();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->ThumbnailsDone(); }, 60000));
    ExpectScrollsLikeAPlainList(*chooser->List());
    ExpectNoWindowOwnedByAProxiedWidget("the Themes window");
}

// Every dialog the main window opens, each checked while it is open: none is owned by the
// widget drawn in the scaling window's scene, including a notice from start-up, made before
// there was a window to show it over.
TEST_F(DialogListsTest, NoDialogOrWindowOfOursIsOwnedByTheScaledContent) {
    { // a settings file too large to be read: the player is told at start
        QDir().mkpath(Settings.SettingsFolder());
        QFile boot(Settings.SettingsFolder() + QStringLiteral("/boot.ini"));
        ASSERT_TRUE(boot.open(QIODevice::WriteOnly));
        ASSERT_TRUE(boot.resize(TMemIniFile::MaxFileSize + 1));
    }
    StartScaled();
    ASSERT_TRUE(QTest::qWaitFor(AnyDialogShown));
    ExpectNoWindowOwnedByAProxiedWidget("the start-up notice");
    CloseDialogs();

    const std::pair<const char*, std::function<void(TMainForm&)>> openers[] = {
        {"the Themes window", [](TMainForm& f) { f.ChooserMIClick(); }},
        {"the score table", [](TMainForm& f) { f.Pieces().Items->ShowScores(); }},
        {"the keys", [](TMainForm& f) { f.KeysMIClick(); }},
        {"the font dialog", [](TMainForm& f) { f.Pieces().Editor.ShowFontDialog(); }},
        {"a notice", [](TMainForm& f) { f.Pieces().Applier.Notify(QStringLiteral("A notice")); }},
        {"the name for the score table",
         [](TMainForm& f) {
             f.Game.Score = 900;
             f.Game.EndGame();
         }},
    };
    std::vector<std::string> files;
    for (const char* item : {"OpenMI", "SaveMI", "Open2MI", "Save2MI"})
        files.push_back(std::string("the file dialog of ") + item);
    int checked = 0;
    auto check = [&](const char* what, const std::function<void()>& open) {
        const int before = checked;
        QTimer::singleShot(0, [&checked, what] {
            ++checked;
            EXPECT_TRUE(QTest::qWaitFor(AnyDialogShown)) << what << " opened nothing";
            ExpectNoWindowOwnedByAProxiedWidget(what);
            // A modal one is closed here, or the opener would not return.
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked > before; })) << what;
        CloseDialogs();
    };
    for (const auto& [what, open] : openers)
        check(what, [&, open = open] { open(*Form); });
    const char* items[] = {"OpenMI", "SaveMI", "Open2MI", "Save2MI"};
    for (std::size_t i = 0; i < files.size(); ++i)
        check(files[i].c_str(), [&, i] { Find<QAction>(items[i])->trigger(); });
    EXPECT_EQ(checked, int(std::size(openers) + files.size()));
}
