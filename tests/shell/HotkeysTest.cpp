// The application hotkeys, pressed on the real window: what each key of the plain, Shift and
// Ctrl tables opens or shows (recorded by a fake desktop), how the editing keys change the
// selected control within their limits, the font list and dialog, the clipboard keys and the
// Tools item switch.
#include "shell/keys/Hotkeys.h"
#include "platform/Widgets.h"
#include "shell/desktop/GuideWindow.h"
#include "shell/desktop/ToolPrograms.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/BootFile.h"
#include "shell/settings/StartFiles.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class HotkeyWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;
    QString Theme, Lang;

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [](const QString&) {};
    }
    void SetUp() override {
        MainWindowFixture::SetUp();
        Theme = Write("look.ini", "[ButtonStart]\nLeft=100\nTop=100\nWidth=100\nHeight=40\n");
        Lang = Write("words.ini", "[ButtonStart]\nCaption=Los\n");
        Start({Theme, Lang});
        Log.Calls.clear();
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Form.get(), static_cast<Qt::Key>(key), mods);
    }
    TSpeedButton* StartSB() { return Find<TSpeedButton>("StartSB"); }
};

// Replaces the names of the files a key may name by their paths.
QString Expand(QString s, const QString& theme, const QString& lang) {
    const QString program = QCoreApplication::applicationFilePath();
    s.replace("%T", theme).replace("%L", lang).replace("%P", program);
    s.replace("%B", GetBootFile(false)).replace("%E", DataPath());
    s.replace("%HOME", MakerLinks().HomePage).replace("%GAME", MakerLinks().GamePage);
    s.replace("%CONTACT", MakerLinks().ContactPage).replace("%MAIL", MakerLinks().MailLink);
    return s;
}

} // namespace

// Why: each key of the three tables must reach its own command; a key in the wrong table, or
// one that opens the wrong file, shows only here.
TEST_F(HotkeyWindow, KeysOpenAndShowTheirFiles) {
    struct Case {
        int Key;
        Qt::KeyboardModifiers Mods;
        QStringList Expected;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                                ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    const QList<Case> plain{
        {Qt::Key_F1, none, {"open %EReadMe.txt"}},
        {Qt::Key_F4, none, {"open %T"}},
        {Qt::Key_F5, none, {"open %HOME"}},
        {Qt::Key_F6, none, {"open %GAME"}},
        {Qt::Key_F7, none, {"open %CONTACT"}},
        {Qt::Key_F8, none, {"open %MAIL"}},
        {Qt::Key_F9, none, {"open %L"}},
        {Qt::Key_F4, alt, {"open %T"}}, // Alt takes no part in choosing the table
        {Qt::Key_F3, none, {}},         // the open dialog, cancelled
        {Qt::Key_F2, none, {}},         // the save dialog, cancelled
    };
    const QList<Case> shifted{
        {Qt::Key_B, shift, {"select %B"}},      {Qt::Key_L, shift, {"select %T", "select %L"}},
        {Qt::Key_F1, shift, {"properties %P"}}, {Qt::Key_F4, shift, {"select %T"}},
        {Qt::Key_F9, shift, {"select %L"}},     {Qt::Key_F5, shift, {}}, // not in the Shift table
    };
    const QList<Case> ctrled{
        {Qt::Key_L, ctrl, {"open %T", "open %L"}},
        {Qt::Key_L, ctrl | shift, {"open %T", "open %L"}}, // Ctrl wins over Shift
        {Qt::Key_F4, ctrl, {}},
    };
    for (const QList<Case>& table : {plain, shifted, ctrled}) {
        for (const Case& c : table) {
            Log.Calls.clear();
            Key(c.Key, c.Mods);
            QStringList expected;
            for (const QString& e : c.Expected)
                expected << Expand(e, Theme, Lang);
            EXPECT_EQ(Log.Calls, expected) << QKeySequence(c.Key | c.Mods).toString().toStdString();
        }
    }
    EXPECT_EQ(Log.Dialogs, 2); // F2 and F3 asked
    EXPECT_TRUE(MakerLinks().MailLink.endsWith("?Subject=Stakkato"));
    EXPECT_TRUE(MakerLinks().MailLink.startsWith("mailto:"));

    // Shift+F2: the program's menu at the field's top-left corner on the screen.
    Log.Calls.clear();
    Key(Qt::Key_F2, shift);
    const TAppearance& a = Form->Pieces().Look;
    const QPoint corner = Form->mapToGlobal(QPoint(a.FieldLeft, a.FieldTop));
    EXPECT_EQ(Log.Calls, QStringList{QStringLiteral("menu %1 at %2,%3")
                                         .arg(QCoreApplication::applicationFilePath())
                                         .arg(corner.x())
                                         .arg(corner.y())});
}

// Why: without a theme or language file from disk, F4, F9 and Ctrl+L must open nothing.
TEST_F(HotkeyWindow, KeysOpenOnlyUsableFiles) {
    QFile::remove(Theme);
    QFile::remove(Lang);
    for (auto [key, mods] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers()},
                             std::pair{Qt::Key_F9, Qt::KeyboardModifiers()},
                             std::pair{Qt::Key_L, Qt::KeyboardModifiers(Qt::ControlModifier)}})
        Key(key, mods);
    EXPECT_TRUE(Log.Calls.isEmpty()) << Log.Calls.join("; ").toStdString();
}

// Why: a desktop without a program for text files opens nothing for F1; the guide then shows
// in the game's own window, the language's guide as it is written.
TEST_F(HotkeyWindow, WithoutALauncherF1ShowsTheLanguagesGuideInItsOwnWindow) {
    const QString guide = Write("Anleitung.txt", "Die <i>Anleitung</i>: Taste P hält an.\n");
    Form->LoadLangFile(Write("lang.ini", "[Language]\nReadMe=Anleitung.txt\n"));
    Log.OpenSucceeds = false;
    Log.Calls.clear();
    Key(Qt::Key_F1);
    EXPECT_EQ(Log.Calls, QStringList{"open " + QFileInfo(guide).canonicalFilePath()});
    auto* window = DialogOwner(*Form)->findChild<TGuideWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Text()->toPlainText(), "Die <i>Anleitung</i>: Taste P hält an.\n");
}

// Why: the popup menu's Help and Full screen items do what F1 and F11 do, and show those keys.
TEST_F(HotkeyWindow, HelpAndFullScreenItemsDoWhatF1AndF11Do) {
    auto* help = Find<QAction>("HelpMI");
    auto* full = Find<QAction>("FullScreenMI");
    ASSERT_TRUE(help && full);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(full->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(Form->Pieces().W.StakkaPM->actions().contains(help));
    EXPECT_TRUE(Form->Pieces().W.StakkaPM->actions().contains(full));

    Key(Qt::Key_F1);
    const QStringList byKey = Log.Calls;
    ASSERT_EQ(byKey.size(), 1);
    Log.Calls.clear();
    help->trigger();
    EXPECT_EQ(Log.Calls, byKey);

    QWidget& shown = *DialogOwner(*Form);
    ASSERT_FALSE(shown.isFullScreen());
    full->trigger();
    EXPECT_TRUE(shown.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_F11);
    EXPECT_FALSE(shown.windowState() & Qt::WindowFullScreen);
    full->trigger();
    EXPECT_TRUE(shown.windowState() & Qt::WindowFullScreen);
}

// Why: the place and size keys stop exactly at their limits (the client edges, 32..320
// wide, 16..160 high), and do nothing while the control is hidden.
TEST_F(HotkeyWindow, PlaceAndSizeKeysStopAtTheirLimits) {
    TSpeedButton* b = StartSB();
    ASSERT_EQ(Form->Pieces().Editor.Control(), b);
    const int cw = Form->Pieces().Look.ClientWidthS, ch = Form->Pieces().Look.ClientHeightS;
    struct Case {
        QRect Before;
        int Key;
        Qt::KeyboardModifiers Mods;
        QRect After;
    };
    const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const QList<Case> cases{
        {{5, 5, 100, 40}, Qt::Key_Left, ctrl, {4, 5, 100, 40}},
        {{0, 5, 100, 40}, Qt::Key_Left, ctrl, {0, 5, 100, 40}},
        {{5, 5, 100, 40}, Qt::Key_Up, ctrl, {5, 4, 100, 40}},
        {{5, 0, 100, 40}, Qt::Key_Up, ctrl, {5, 0, 100, 40}},
        {{cw - 101, 5, 100, 40}, Qt::Key_Right, ctrl, {cw - 100, 5, 100, 40}},
        {{cw - 100, 5, 100, 40}, Qt::Key_Right, ctrl, {cw - 100, 5, 100, 40}},
        {{5, ch - 41, 100, 40}, Qt::Key_Down, ctrl, {5, ch - 40, 100, 40}},
        {{5, ch - 40, 100, 40}, Qt::Key_Down, ctrl, {5, ch - 40, 100, 40}},
        {{5, 5, 33, 40}, Qt::Key_Left, shift, {5, 5, 32, 40}},
        {{5, 5, 32, 40}, Qt::Key_Left, shift, {5, 5, 32, 40}},
        {{5, 5, 319, 40}, Qt::Key_Right, shift, {5, 5, 320, 40}},
        {{5, 5, 320, 40}, Qt::Key_Right, shift, {5, 5, 320, 40}},
        {{5, 5, 100, 17}, Qt::Key_Up, shift, {5, 5, 100, 16}},
        {{5, 5, 100, 16}, Qt::Key_Up, shift, {5, 5, 100, 16}},
        {{5, 5, 100, 159}, Qt::Key_Down, shift, {5, 5, 100, 160}},
        {{5, 5, 100, 160}, Qt::Key_Down, shift, {5, 5, 100, 160}},
    };
    for (const Case& c : cases) {
        b->setGeometry(c.Before);
        Key(c.Key, c.Mods);
        EXPECT_EQ(b->geometry(), c.After) << QKeySequence(c.Key | c.Mods).toString().toStdString()
                                          << " from " << c.Before.x() << "," << c.Before.y();
    }
    b->hide();
    b->setGeometry(5, 5, 100, 40);
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        Key(key, ctrl);
        Key(key, shift);
    }
    EXPECT_EQ(b->geometry(), QRect(5, 5, 100, 40));
}

// Why: font size keys keep between the window's font size (8) and ten times it; bold and
// italic toggle; all only for a visible button or label.
TEST_F(HotkeyWindow, FontKeysChangeTheSelectedControl) {
    auto* label = Find<TLabel>("ScoreTL");
    Form->Pieces().Editor.Drag().SetControl(label);
    struct Case {
        int Before;
        int Key;
        Qt::KeyboardModifiers Mods;
        int After;
    };
    const auto ctrl = Qt::ControlModifier;
    const QList<Case> cases{
        {12, Qt::Key_Plus, ctrl | Qt::KeypadModifier, 13},
        {12, Qt::Key_Equal, ctrl, 13},
        {79, Qt::Key_Equal, ctrl, 80},
        {80, Qt::Key_Equal, ctrl, 80},
        {12, Qt::Key_Minus, ctrl | Qt::KeypadModifier, 11},
        {9, Qt::Key_Minus, ctrl, 8},
        {8, Qt::Key_Minus, ctrl | Qt::KeypadModifier, 8},
    };
    for (const Case& c : cases) {
        QFont f = label->font();
        f.setPointSize(c.Before);
        label->setFont(f);
        Key(c.Key, c.Mods);
        EXPECT_EQ(label->font().pointSize(), c.After)
            << QKeySequence(c.Key | c.Mods).toString().toStdString() << " from " << c.Before;
    }
    const QSize before = label->size();
    QFont f = label->font();
    f.setPointSize(30);
    label->setFont(f);
    Key(Qt::Key_Equal, ctrl);
    EXPECT_GT(label->width(), before.width()); // the label fits its larger text

    Key(Qt::Key_B, ctrl);
    EXPECT_TRUE(label->font().bold());
    Key(Qt::Key_B, ctrl);
    EXPECT_FALSE(label->font().bold());
    Key(Qt::Key_I, ctrl);
    EXPECT_TRUE(label->font().italic());

    // A button keeps its size when its font changes.
    TSpeedButton* b = StartSB();
    Form->Pieces().Editor.Drag().SetControl(b);
    const QRect place = b->geometry();
    Key(Qt::Key_B, ctrl);
    Key(Qt::Key_Equal, ctrl);
    EXPECT_TRUE(b->font().bold());
    EXPECT_EQ(b->font().pointSize(), 9);
    EXPECT_EQ(b->geometry(), place);

    // Hidden: nothing.
    label->hide();
    Form->Pieces().Editor.Drag().SetControl(label);
    const QFont kept = label->font();
    for (int key : {Qt::Key_B, Qt::Key_I, Qt::Key_Equal, Qt::Key_Minus})
        Key(key, ctrl);
    EXPECT_EQ(label->font(), kept);
}

// Why: Escape closes the window only when the font list is hidden; with it shown it hides
// the list. Ctrl+F shows and hides the list under the control; a click sets the font.
TEST_F(HotkeyWindow, FontListAndEscape) {
    TSpeedButton* b = StartSB();
    Key(Qt::Key_F, Qt::ControlModifier);
    QListWidget* list = Form->Pieces().Editor.FontList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry().topLeft(), QPoint(b->x(), b->y() + b->height()));
    EXPECT_EQ(list->width(), std::max(b->width(), 160));
    ASSERT_GT(list->count(), 0);

    const QString family = list->item(list->count() - 1)->text();
    QListWidgetItem* item = list->item(list->count() - 1);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(b->font().family(), family);
    EXPECT_TRUE(list->isVisible()); // the list stays open

    Key(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(Form->isVisible());

    Key(Qt::Key_F, Qt::ControlModifier);
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(list->isVisible());

    // The list hides even when its control went out of sight meanwhile.
    Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(list->isVisible());
    b->hide();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(Form->isVisible());

    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
}

// Why: the font dialog starts from the control's font and only a confirmed choice applies.
TEST_F(HotkeyWindow, FontDialogAppliesOnlyAConfirmedFont) {
    TSpeedButton* b = StartSB();
    const QFont before = b->font();
    Key(Qt::Key_F, Qt::ShiftModifier);
    EXPECT_EQ(Log.Dialogs, 1);
    EXPECT_EQ(b->font(), before);
    QFont chosen(QStringLiteral("Courier"));
    chosen.setPointSize(15);
    Log.FontAnswer = chosen;
    Key(Qt::Key_F, Qt::ShiftModifier);
    EXPECT_EQ(b->font().pointSize(), 15);
    EXPECT_EQ(b->font().family(), QStringLiteral("Courier"));
}

// Why: Ctrl+C puts the window's picture on the clipboard, Shift+C the background picture
// only when there is one.
TEST_F(HotkeyWindow, ClipboardKeys) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    Key(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));

    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->image().size(), Form->size());

    TBitmap background(40, 30);
    background.Image().fill(Qt::red);
    Form->Pieces().View.SetBackground(background);
    Key(Qt::Key_C, Qt::ShiftModifier);
    const QImage copied = clipboard->image();
    ASSERT_EQ(copied.size(), QSize(40, 30));
    EXPECT_EQ(copied.pixelColor(3, 3), QColor(Qt::red));
}

// Why: Ctrl+T shows and hides the Tools item.
TEST_F(HotkeyWindow, CtrlTTogglesTheToolsItem) {
    auto* tools = Find<QMenu>("ToolsMI");
    const bool before = tools->menuAction()->isVisible();
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_NE(tools->menuAction()->isVisible(), before);
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(tools->menuAction()->isVisible(), before);
}

// Why: the key tables hold each key of the rules once, in the table its shift state chooses.
TEST(HotkeyTables, ShiftStateChoosesTheTable) {
    EXPECT_EQ(HotkeyTableOf(Qt::NoModifier), THotkeyTable::Plain);
    EXPECT_EQ(HotkeyTableOf(Qt::AltModifier), THotkeyTable::Plain);
    EXPECT_EQ(HotkeyTableOf(Qt::ShiftModifier), THotkeyTable::Shift);
    EXPECT_EQ(HotkeyTableOf(Qt::ShiftModifier | Qt::AltModifier), THotkeyTable::Shift);
    EXPECT_EQ(HotkeyTableOf(Qt::ControlModifier | Qt::ShiftModifier), THotkeyTable::Ctrl);
    EXPECT_EQ(HotkeyTable(THotkeyTable::Plain).size(),
              16u); // Enter is the New game action's; F11 full screen
    EXPECT_EQ(HotkeyTable(THotkeyTable::Shift).size(), 12u);
    EXPECT_EQ(HotkeyTable(THotkeyTable::Ctrl).size(), 13u);
    EXPECT_EQ(HotkeyOf(Qt::Key_Plus, Qt::NoModifier), std::nullopt); // only the keypad's +
    EXPECT_EQ(HotkeyOf(Qt::Key_Plus, Qt::KeypadModifier), THotkey::StyleNext);
}

// Why: Enter (either one) starts a new game, also after a game ended; F3 with a chosen theme
// starts it in a new instance.
TEST_F(HotkeyWindow, EnterStartsAGameAndF3OpensATheme) {
    for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        Form->Game.EndGame();
        ASSERT_FALSE(Form->Game.FallingT.Enabled());
        Key(key, mods);
        EXPECT_TRUE(Form->Game.FallingT.Enabled()) << key;
    }
    Log.OpenAnswer = Write("other.ini", "[Stakkato]\n");
    Key(Qt::Key_F3);
    ASSERT_EQ(Log.Calls.size(), 1);
    EXPECT_TRUE(Log.Calls[0].startsWith("start " + QCoreApplication::applicationFilePath() + " " +
                                        Log.OpenAnswer + " " + Lang));
}
