// Saving the running window as a theme: what the window changed is written over the theme in
// use, the target's other sections stay, failures leave the file whole and tell the user; and
// a theme saved after changes made through the window looks the same when started again.
#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/Widgets.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>

namespace {

class SaveWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;
    QStringList Told;
    QString Theme, Lang;

    void Prepare(TMainForm& form) override {
        form.SetDesktopHost(std::make_unique<TRecordingDesktop>(Log));
        form.ThemeApplier().Notify = [this](const QString& text) { Told << text; };
    }
    void StartThemed() {
        QDir(Files.Path()).mkpath("art");
        Theme = Write("look.ini", "[Stakkato]\nGameType=3\nPerson=0\nInitialLevel=5\n"
                                  "FigureSize=24\nFigureGradient=3\n"
                                  "[Pictures]\nPicturesPath=art\nBackground=sky.png\n"
                                  "[Table]\nFinalGradient1=5\n"
                                  "[ButtonPause]\nLeft=40\nTop=50\nWidth=90\nHeight=30\n"
                                  "[TextLines]\nLeft=12\nTop=300\nSize=14\nBold=1\n"
                                  "[ValueLevel]\nLeft=20\nTop=400\n");
        Lang = Write("words.ini", "[ButtonStart]\nCaption=Los\n[TextScore]\nCaption=Punkte\n"
                                  "[PopupMenu]\nPause=Halt\n");
        Start({Theme, "--seed=5"});
    }
    // A Ctrl + left drag of `w` by `by`, as the window system delivers it.
    static void CtrlDrag(QWidget* w, QPoint by) {
        const QPoint grab(3, 3);
        const auto send = [w](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                          Qt::ControlModifier);
            QApplication::sendEvent(w, &e);
        };
        send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, grab + by, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    }
    // A running program tells every widget of a new visual style; without a running event
    // loop (as here) only widgets shown later take it, so the test tells them.
    static void FollowStyle(QWidget& window) {
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets << &window;
        for (QWidget* w : widgets) {
            QEvent change(QEvent::ApplicationPaletteChange);
            QApplication::sendEvent(w, &change);
        }
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Form.get(), static_cast<Qt::Key>(key), mods);
    }
    // Changes through the window: a button dragged, a label's font made larger, the cell
    // style and the initial level changed, the next visual style, a language applied.
    void ChangeThroughTheWindow(const char* level = "LXIIIMI") {
        CtrlDrag(Find<QWidget>("PauseSB"), {25, 15});
        Form->LayoutDrag().SetControl(Find<QWidget>("LinesTL"));
        Key(Qt::Key_Equal, Qt::ControlModifier);
        Key(Qt::Key_Equal, Qt::ControlModifier);
        Form->MIFigureGradientClick(); // show the cell-style edit
        Find<QSpinBox>("FigureGradientSE")->setValue(9);
        Form->MIFigureGradientClick(); // and hide it again
        Find<QAction>(level)->trigger();
        Key(Qt::Key_Period);
        Form->LoadLangFile(Lang);
    }
};

} // namespace

// Why: the saved file must carry the window's changes and the theme's unchanged keys, keep
// the target's own sections, and leave the running window and the theme in use alone.
TEST_F(SaveWindow, SavesTheChangesOverTheThemeInUse) {
    StartThemed();
    ChangeThroughTheWindow();
    const QString target = Write("out.ini", "[Mine]\nNote=keep me\n[ButtonPause]\nOld=1\n");
    ASSERT_TRUE(Form->SaveIniFile(target));
    EXPECT_TRUE(Told.isEmpty());

    const TMemIniFile saved(target);
    const auto value = [&](const char* section, const char* key) {
        return saved.ReadString(section, key, QStringLiteral("<missing>"));
    };
    EXPECT_EQ(value("Mine", "Note"), "keep me");
    EXPECT_EQ(value("ButtonPause", "Old"), "1");
    EXPECT_EQ(value("Stakkato", "GameType"), "3");
    EXPECT_EQ(value("Stakkato", "Person"), "0");
    EXPECT_EQ(value("Stakkato", "InitialLevel"), "12"); // the menu's XIII
    EXPECT_EQ(value("Stakkato", "FigureSize"), "24");
    EXPECT_EQ(value("Stakkato", "FigureGradient"), "9");
    EXPECT_EQ(value("Stakkato", "StyleName"), TStyleManager::ActiveStyle());
    EXPECT_EQ(value("ButtonPause", "Left"), "65");
    EXPECT_EQ(value("ButtonPause", "Top"), "65");
    EXPECT_EQ(value("ButtonPause", "Width"), "90");
    EXPECT_EQ(value("TextLines", "Size"), "16");
    EXPECT_EQ(value("TextLines", "Bold"), "1");
    EXPECT_EQ(value("TextLines", "Left"), "12");
    EXPECT_EQ(value("ValueLevel", "Top"), "400");
    EXPECT_EQ(value("ButtonStart", "Caption"), "Los");
    EXPECT_EQ(value("TextScore", "Caption"), "Punkte");
    EXPECT_EQ(value("PopupMenu", "Pause"), "Halt");
    EXPECT_EQ(value("Pictures", "PicturesPath"), "art/"); // relative: the same folder
    EXPECT_EQ(value("Pictures", "Background"), "sky.png");
    EXPECT_EQ(value("Pictures", "TextureTransparency"), "32");
    EXPECT_EQ(value("Table", "FinalGradient1"), "1");

    // Saved elsewhere, the picture folder is named in full.
    QDir(Files.Path()).mkpath("other");
    const QString away = Files.FilePath("other/away.ini");
    ASSERT_TRUE(Form->SaveIniFile(away));
    EXPECT_EQ(TMemIniFile(away).ReadString("Pictures", "PicturesPath", {}), Files.Path() + "/art/");

    EXPECT_EQ(Form->ThemeFile(), Theme); // saving changes nothing in use
    EXPECT_EQ(Find<QWidget>("PauseSB")->pos(), QPoint(65, 65));
}

// Why: a file that cannot be read or written is left as it was, a theme in use that cannot
// be read is not saved half, and the user hears of each.
TEST_F(SaveWindow, FailedSavesLeaveTheFileAndTellTheUser) {
    StartThemed();
    const QString folder = Files.FilePath("a-folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(Form->SaveIniFile(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].contains("a-folder.ini"));

    EXPECT_FALSE(Form->SaveIniFile(Files.FilePath("missing/folder/x.ini")));
    EXPECT_EQ(Told.size(), 2);

    // The theme in use can no longer be read: a saved theme would lose its keys.
    ASSERT_TRUE(QFile::remove(Theme));
    ASSERT_TRUE(QDir().mkpath(Theme));
    const QString target = Files.FilePath("would-be.ini");
    EXPECT_FALSE(Form->SaveIniFile(target));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(Told.size(), 3);
}

// Why: F2 and the theme menu's Save item ask for a file and save there; a cancelled dialog
// writes nothing.
TEST_F(SaveWindow, SaveKeyAndItemAskForTheFile) {
    StartThemed();
    Key(Qt::Key_F2);
    EXPECT_EQ(Log.Dialogs, 1);
    Log.SaveAnswer = Files.FilePath("by-key.ini");
    Key(Qt::Key_F2);
    EXPECT_TRUE(QFile::exists(Log.SaveAnswer));
    Log.SaveAnswer = Files.FilePath("by-menu.ini");
    auto* save = Find<QAction>("SaveMI");
    EXPECT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_TRUE(QFile::exists(Log.SaveAnswer));
    EXPECT_EQ(Log.Dialogs, 3);
}

// Why: the point of saving: a theme changed through the window and saved shows the same
// window when the program starts again with it.
TEST_F(SaveWindow, SavedThemeStartsAsTheSameWindow) {
    StartThemed();
    ChangeThroughTheWindow("L07MI"); // the menu's level XIII would be saved as XII
    const QString target = Files.FilePath("round.ini");
    ASSERT_TRUE(Form->SaveIniFile(target));

    TMainForm again;
    Prepare(again);
    again.FormCreate({QStringLiteral("stakkato"), target, QStringLiteral("--seed=5")});
    again.show();
    for (TMainForm* form : {Form.get(), &again}) {
        form->Game.SetSeed(11);
        form->Game.NewGame();
        FollowStyle(*form);
    }
    const QImage first = Form->grab().toImage();
    const QImage second = again.grab().toImage();
    ASSERT_EQ(first.size(), second.size());
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // The changes did reach the picture: the first theme shows another window.
    TMainForm original;
    Prepare(original);
    original.FormCreate({QStringLiteral("stakkato"), Theme, QStringLiteral("--seed=5")});
    original.show();
    original.Game.SetSeed(11);
    original.Game.NewGame();
    FollowStyle(original);
    EXPECT_NE(original.grab().toImage(), first);
}
