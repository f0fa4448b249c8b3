// Saving the running window as a theme: what the window changed is written over the theme in
// use as it was read (whatever happened to its file since; only picture keys come from the
// file), places and sizes as they stand even outside the reader's ranges, the target's other
// sections stay, failures leave the file whole and tell the user; and a theme saved after
// changes made through the window looks the same when started again.
#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/Widgets.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"
#include "theme/ThemeReader.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

class SaveWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;
    QStringList Told;
    QString Theme, Lang;

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [this](const QString& text) { Told << text; };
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
        Form->Pieces().Editor.Drag().SetControl(Find<QWidget>("LinesTL"));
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

    EXPECT_EQ(Form->Pieces().LoadedFile, Theme); // saving changes nothing in use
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

namespace {

// A theme with a look of its own wherever the window keeps one: the window, the background
// paint, the field, the next box and the table; and picture keys in every kind of section.
const QByteArray OwnLook =
    "[Stakkato]\nColor=$00203040\nBorder=0\nTransparentColor=$00FF00FF\nTransparent=1\n"
    "[Pictures]\nGradient=2\nGradientR1=10\nGradientG2=20\nBackground=sky.png\n"
    "Texture=grain.png\nTextureTransparency=50\nFigure1=cell1.png\nPerson2=walk.png\n"
    "[Field]\nColor=$00102030\nGrid=0\nGridColor=$00405060\nShadow=1\nShadowColor=$00708090\n"
    "Transparency=0\nBrightnessR=12\nGradient=1\nGradientR1=200\nFinalGradient=1\n"
    "FinalGradientB2=33\n"
    "[Next]\nGrid=0\nBrightnessG=-7\nGradient=3\nGradientB3=99\n"
    "[Table]\nGridColor=$00A0B0C0\nEven=1\nTransparency=0\nBrightness1R=5\nGradient2=4\n"
    "Gradient2G4=77\nFinalGradient1=1\n"
    "[ButtonStart]\nFigure1=s1.png\n[ValueScore]\nFigure0=z.png\n";

} // namespace

// Why: the window shows the theme it read at start-up; a theme file edited, moved or deleted
// since must not change what saving writes, except the picture keys, which are copied from
// the file in use (their defaults when it is gone).
TEST_F(SaveWindow, SavesTheLookAsReadWhateverHappenedToTheFileSince) {
    struct Case {
        const char* What;
        std::function<void(const QString& theme)> Touch;
        // The copied picture keys as the saved theme must have them.
        std::vector<std::array<const char*, 3>> Pictures;
    };
    const std::vector<std::array<const char*, 3>> defaults{
        {"Pictures", "Background", ""},
        {"Pictures", "Texture", ""},
        {"Pictures", "TextureTransparency", "32"},
        {"Pictures", "Figure1", ""},
        {"Pictures", "Person2", ""},
        {"ButtonStart", "Figure1", ""},
        {"ValueScore", "Figure0", ""}};
    const std::vector<Case> cases{
        {"edited",
         [](const QString& theme) {
             QFile f(theme);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("[Stakkato]\nColor=0\nBorder=1\nTransparent=0\n"
                     "[Field]\nColor=255\nGrid=1\nBrightnessR=0\n[Next]\nGradient=0\n"
                     "[Table]\nEven=0\n"
                     "[Pictures]\nBackground=other.png\nFigure1=new1.png\n"
                     "[ButtonStart]\nFigure1=new-s1.png\n");
         },
         {{"Pictures", "Background", "other.png"},
          {"Pictures", "Texture", ""},
          {"Pictures", "TextureTransparency", "32"},
          {"Pictures", "Figure1", "new1.png"},
          {"Pictures", "Person2", ""},
          {"ButtonStart", "Figure1", "new-s1.png"},
          {"ValueScore", "Figure0", ""}}},
        {"deleted", [](const QString& theme) { ASSERT_TRUE(QFile::remove(theme)); }, defaults},
        {"moved", [](const QString& theme) { ASSERT_TRUE(QFile::rename(theme, theme + ".moved")); },
         defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString theme = Write(QStringLiteral("own-%1.ini").arg(c.What), OwnLook);
        Start({theme, "--seed=5"});
        const QString before = Files.FilePath(QStringLiteral("before-%1.ini").arg(c.What));
        ASSERT_TRUE(Form->SaveIniFile(before));
        c.Touch(theme);
        const QString after = Files.FilePath(QStringLiteral("after-%1.ini").arg(c.What));
        ASSERT_TRUE(Form->SaveIniFile(after));
        EXPECT_TRUE(Told.isEmpty());

        const TMemIniFile was(before), is(after);
        // The look as read: a few keys of each kind, from the file as it was at start-up.
        for (auto [section, key, value] :
             std::vector<std::array<const char*, 3>>{{"Stakkato", "Color", "2109504"},
                                                     {"Stakkato", "Border", "0"},
                                                     {"Stakkato", "TransparentColor", "16711935"},
                                                     {"Stakkato", "Transparent", "1"},
                                                     {"Field", "Color", "1056816"},
                                                     {"Field", "Grid", "0"},
                                                     {"Field", "GridColor", "4214880"},
                                                     {"Field", "Transparency", "0"},
                                                     {"Field", "BrightnessR", "12"},
                                                     {"Field", "Gradient", "1"},
                                                     {"Field", "FinalGradientB2", "33"},
                                                     {"Next", "Grid", "0"},
                                                     {"Next", "BrightnessG", "-7"},
                                                     {"Next", "GradientB3", "99"},
                                                     {"Table", "GridColor", "10531008"},
                                                     {"Table", "Even", "1"},
                                                     {"Table", "Transparency", "0"},
                                                     {"Table", "Brightness1R", "5"},
                                                     {"Table", "Gradient2G4", "77"},
                                                     {"Table", "FinalGradient1", "1"},
                                                     {"Pictures", "Gradient", "2"},
                                                     {"Pictures", "GradientG2", "20"}})
            EXPECT_EQ(is.ReadString(section, key, "<missing>").toStdString(), value)
                << section << " " << key;
        // Every key but the copied ones as before the file was touched.
        for (const TThemeKey& key : ThemeKeys()) {
            if (key.IsStep() || key.Copied)
                continue;
            EXPECT_EQ(is.ReadString(key.Section, key.Key, "<missing>").toStdString(),
                      was.ReadString(key.Section, key.Key, "<missing>").toStdString())
                << key.Section.toStdString() << " " << key.Key.toStdString();
        }
        for (auto [section, key, value] : c.Pictures)
            EXPECT_EQ(is.ReadString(section, key, "<missing>").toStdString(), value)
                << section << " " << key;
        Form.reset();
    }
}

// Why: a place or size changed through the window is saved as it is, even outside the range
// the reader allows; the reader clamps it when the theme is read again, so nothing is lost
// that the reader would keep.
TEST_F(SaveWindow, WritesPlacesAndSizesAsTheyAreAndTheReaderClampsThem) {
    Start({Write("plain.ini", "; the default look\n"), "--seed=5"});
    auto select = [this](const char* name) {
        Form->Pieces().Editor.Drag().SetControl(Find<QWidget>(name));
    };
    auto repeat = [this](int times, int key, Qt::KeyboardModifiers mods) {
        for (int i = 0; i < times; ++i)
            Key(key, mods);
    };
    struct Case {
        const char *Section, *Key;
        std::function<void()> Change;
        int Written, Read;
    };
    const std::vector<Case> cases{
        // A caption dragged off the left edge, a value above the top.
        {"TextScore", "Left",
         [&] {
             auto* w = Find<QWidget>("ScoreTL");
             CtrlDrag(w, {-80 - w->x(), 0});
         },
         -80, 0},
        {"ValueScore", "Top",
         [&] {
             auto* w = Find<QWidget>("ScoreVL");
             CtrlDrag(w, {0, -5 - w->y()});
         },
         -5, 0},
        // A button dragged past the right edge: the reader puts it flush with it.
        {"ButtonMenu", "Left",
         [&] {
             CtrlDrag(Find<QWidget>("MenuSB"), {900, 0});
         },
         1016, 948 - 80},
        // A button made lower than the reader's 32 pixels.
        {"ButtonPause", "Height",
         [&] {
             select("PauseSB");
             repeat(10, Qt::Key_Up, Qt::ShiftModifier);
         },
         22, 32},
        // Fonts made larger than the reader's limits: 32 points for buttons, 64 for labels.
        {"ButtonStart", "Size",
         [&] {
             select("StartSB");
             repeat(32, Qt::Key_Equal, Qt::ControlModifier);
         },
         40, 32},
        {"TextLines", "Size",
         [&] {
             select("LinesTL");
             repeat(58, Qt::Key_Equal, Qt::ControlModifier);
         },
         70, 64},
    };
    for (const Case& c : cases)
        c.Change();
    const QString saved = Files.FilePath("unclamped.ini");
    ASSERT_TRUE(Form->SaveIniFile(saved));

    const TMemIniFile file(saved);
    TThemeValues again;
    ReadTheme(file, again, TThemeReadContext{});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Section) + " " + c.Key);
        EXPECT_EQ(file.ReadString(c.Section, c.Key, {}).toStdString(), std::to_string(c.Written));
        const TThemeKey* key = nullptr;
        for (const TThemeKey& k : ThemeKeys())
            if (!k.IsStep() && k.Section == QLatin1String(c.Section) &&
                k.Key == QLatin1String(c.Key))
                key = &k;
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(KeyValueText(*key, again).toStdString(), std::to_string(c.Read));
    }
}
