// Unsaved layout edits on the real window: after any of them, Escape, the close button, the
// window manager's close and a theme switch ask first (Save, Discard, Cancel) and do what the
// answer says; without them, and after a save, the window closes at once; closing because the
// process ends asks nothing. The question itself is a message box with the text table's texts.
#include "platform/Widgets.h"
#include "shell/screen/ScaledWindow.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/BootFile.h"
#include "shell/texts/ShellTexts.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

class UnsavedLayout : public MainWindowFixture {
public: // the cases' steps below work on the fixture from outside
    using MainWindowFixture::Find;
    using MainWindowFixture::Form;
    using MainWindowFixture::Write;
    TDesktopLog Log;
    QString Theme;
    std::unique_ptr<TScaledWindow> Shown; // when a case shows the window scaled

    void TearDown() override {
        Shown.reset();
        MainWindowFixture::TearDown();
    }

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [](const QString&) {};
    }
    void SetUp() override {
        MainWindowFixture::SetUp();
        Theme = Write("look.ini", "[Stakkato]\nGameType=1\n"
                                  "[ButtonStart]\nLeft=100\nTop=100\nWidth=100\nHeight=40\n");
        Restart();
    }
    void Restart() {
        Shown.reset();
        Form.reset();
        Start({Theme});
        Log = TDesktopLog();
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Form.get(), static_cast<Qt::Key>(key), mods);
    }
    static void CtrlDrag(QWidget* w, QPoint by) {
        const auto send = [w](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                          Qt::ControlModifier);
            QApplication::sendEvent(w, &e);
        };
        send(QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(3, 3) + by, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    }
    void Select(const char* name) { Form->Pieces().Editor.Drag().SetControl(Find<QWidget>(name)); }
    // Escape with this answer ready; whether the window is still there.
    bool EscapeAnswered(TUnsavedChoice answer) {
        Log.UnsavedAnswer = answer;
        Key(Qt::Key_Escape);
        return Form->isVisible();
    }

    struct Edit {
        const char* Name;
        std::function<void(UnsavedLayout&)> Make;
    };
    static std::vector<Edit> Edits() {
        return {
            {"a button moved by Ctrl + drag",
             [](UnsavedLayout& t) {
                 CtrlDrag(t.Find<QWidget>("PauseSB"), {25, 15});
             }},
            {"a label moved by Ctrl + drag",
             [](UnsavedLayout& t) {
                 CtrlDrag(t.Find<QWidget>("ScoreTL"), {-5, 8});
             }},
            {"moved by Ctrl + arrow",
             [](UnsavedLayout& t) { t.Key(Qt::Key_Right, Qt::ControlModifier); }},
            {"sized by Shift + arrow",
             [](UnsavedLayout& t) { t.Key(Qt::Key_Left, Qt::ShiftModifier); }},
            {"a larger font", [](UnsavedLayout& t) { t.Key(Qt::Key_Equal, Qt::ControlModifier); }},
            {"bold", [](UnsavedLayout& t) { t.Key(Qt::Key_B, Qt::ControlModifier); }},
            {"italic on a label",
             [](UnsavedLayout& t) {
                 t.Select("LinesTL");
                 t.Key(Qt::Key_I, Qt::ControlModifier);
             }},
            {"a font from the list",
             [](UnsavedLayout& t) {
                 t.Key(Qt::Key_F, Qt::ControlModifier);
                 QListWidget* list = t.Form->Pieces().Editor.FontList();
                 ASSERT_NE(list, nullptr);
                 const QString family = t.Find<QWidget>("StartSB")->font().family();
                 for (int i = 0; i < list->count(); ++i) {
                     QListWidgetItem* item = list->item(i);
                     if (item->text() == family)
                         continue;
                     list->scrollToItem(item);
                     QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                       list->visualItemRect(item).center());
                     break;
                 }
                 t.Key(Qt::Key_Escape); // hides the list, closes nothing
                 ASSERT_TRUE(t.Form->isVisible());
             }},
            {"a font from the dialog",
             [](UnsavedLayout& t) {
                 QFont font(QStringLiteral("Courier"));
                 font.setPointSize(17);
                 t.Log.FontAnswer = font;
                 t.Key(Qt::Key_F, Qt::ShiftModifier);
             }},
        };
    }
};

} // namespace

// Why: each kind of layout edit is lost by closing; Escape must ask after every one of them,
// Cancel keeps the window (and asks again next time), Discard closes it.
TEST_F(UnsavedLayout, EveryEditMakesEscapeAsk) {
    for (const Edit& edit : Edits()) {
        Restart();
        edit.Make(*this);
        EXPECT_TRUE(EscapeAnswered(TUnsavedChoice::Cancel)) << edit.Name;
        EXPECT_EQ(Log.Questions, 1) << edit.Name;
        EXPECT_EQ(Log.QuestionOwner, DialogOwner(*Form)) << edit.Name;
        EXPECT_FALSE(EscapeAnswered(TUnsavedChoice::Discard)) << edit.Name;
        EXPECT_EQ(Log.Questions, 2) << edit.Name;
    }
}

// Why: with nothing to lose, Escape closes at once as it always did: a language change, an
// edit step that changed nothing or a plain drag is no layout edit.
TEST_F(UnsavedLayout, WithoutEditsEscapeClosesAtOnce) {
    const std::vector<Edit> none{
        {"nothing done", [](UnsavedLayout&) {}},
        {"another language",
         [](UnsavedLayout& t) {
             t.Form->LoadLangFile(
                 t.Write("words.ini", "[ButtonStart]\nCaption=Los\n[TextScore]\nCaption=Punkte\n"));
         }},
        {"the font dialog cancelled",
         [](UnsavedLayout& t) { t.Key(Qt::Key_F, Qt::ShiftModifier); }},
        {"a drag without Ctrl",
         [](UnsavedLayout& t) {
             QWidget* label = t.Find<QWidget>("ScoreTL");
             QTest::mousePress(label, Qt::LeftButton, {}, {3, 3});
             QTest::mouseMove(label, {30, 30});
             QTest::mouseRelease(label, Qt::LeftButton, {}, {30, 30});
         }},
    };
    for (const Edit& edit : none) {
        Restart();
        edit.Make(*this);
        EXPECT_FALSE(EscapeAnswered(TUnsavedChoice::Cancel)) << edit.Name;
        EXPECT_EQ(Log.Questions, 0) << edit.Name;
    }
}

// Why: Save is F2's save: the file dialog, then the theme written; the window closes only
// when the theme was saved.
TEST_F(UnsavedLayout, SaveSavesLikeF2AndClosesOnlyWhenSaved) {
    Key(Qt::Key_B, Qt::ControlModifier);
    // The file dialog cancelled: nothing saved, the window stays.
    EXPECT_TRUE(EscapeAnswered(TUnsavedChoice::Save));
    EXPECT_EQ(Log.Dialogs, 1);
    // A file that cannot be read is left alone, and the window stays.
    Log.SaveAnswer = Files.FilePath("folder.ini");
    QDir(Files.Path()).mkpath("folder.ini");
    EXPECT_TRUE(EscapeAnswered(TUnsavedChoice::Save));
    EXPECT_EQ(Log.Dialogs, 2);
    // Saved: the window closes, and the file holds the edit.
    Log.SaveAnswer = Files.FilePath("kept.ini");
    EXPECT_FALSE(EscapeAnswered(TUnsavedChoice::Save));
    EXPECT_EQ(Log.Questions, 3);
    QFile saved(Log.SaveAnswer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("[ButtonStart]"));
}

// Why: a saved layout is nothing to lose: after F2, Escape closes at once, until the next
// edit.
TEST_F(UnsavedLayout, AfterASaveEscapeClosesAtOnce) {
    Key(Qt::Key_Right, Qt::ControlModifier);
    Log.SaveAnswer = Files.FilePath("saved.ini");
    Key(Qt::Key_F2);
    ASSERT_TRUE(QFile::exists(Log.SaveAnswer));
    Key(Qt::Key_Down, Qt::ControlModifier);
    Find<QAction>("SaveMI")->trigger(); // Ctrl+S
    EXPECT_FALSE(EscapeAnswered(TUnsavedChoice::Cancel));
    EXPECT_EQ(Log.Questions, 0);
}

// Why: the close button, the Close menu item and the window manager's close lose the edits
// as Escape does, so they ask the same way.
TEST_F(UnsavedLayout, EveryWayOfClosingAsks) {
    const std::vector<Edit> closes{
        {"the close button", [](UnsavedLayout& t) { t.Find<TSpeedButton>("CloseSB")->click(); }},
        {"the Close menu item", [](UnsavedLayout& t) { t.Find<QAction>("CloseMI")->trigger(); }},
        {"the window on screen closed",
         [](UnsavedLayout& t) {
             if (!t.Shown) {
                 t.Shown =
                     std::make_unique<TScaledWindow>(*t.Form, t.Form->Pieces().Skin.WindowColor());
                 t.Shown->show();
             }
             t.Shown->close();
             EXPECT_EQ(t.Shown->isVisible(), t.Form->isVisible());
         }},
    };
    for (const Edit& close : closes) {
        Restart();
        Key(Qt::Key_Right, Qt::ShiftModifier); // not Ctrl: a Ctrl-click moves the close button
        Log.UnsavedAnswer = TUnsavedChoice::Cancel;
        close.Make(*this);
        EXPECT_TRUE(Form->isVisible()) << close.Name;
        EXPECT_EQ(Log.Questions, 1) << close.Name;
        Log.UnsavedAnswer = TUnsavedChoice::Discard;
        close.Make(*this);
        EXPECT_FALSE(Form->isVisible()) << close.Name;
        EXPECT_EQ(Log.Questions, 2) << close.Name;
    }
}

// Why: a theme switch throws the edits away too, but once the new instance runs, the old
// window must close without a question nobody may answer (hidden, it would stay forever). So
// it asks before anything starts: Cancel starts nothing and keeps the window.
TEST_F(UnsavedLayout, ThemeSwitchAsksBeforeTheNewInstanceStarts) {
    Key(Qt::Key_Up, Qt::ControlModifier);
    Log.StartSucceeds = true;
    Log.UnsavedAnswer = TUnsavedChoice::Cancel;
    EXPECT_FALSE(Form->ReadIniFile(Theme));
    EXPECT_TRUE(Log.Calls.filter("start ").isEmpty());
    EXPECT_TRUE(Form->isVisible());
    Log.UnsavedAnswer = TUnsavedChoice::Discard;
    EXPECT_TRUE(Form->ReadIniFile(Theme));
    EXPECT_EQ(Log.Calls.filter("start ").size(), 1);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Log.Questions, 2); // not once more on closing

    // Without edits the switch asks nothing.
    Restart();
    Log.StartSucceeds = true;
    EXPECT_TRUE(Form->ReadIniFile(Theme));
    EXPECT_EQ(Log.Questions, 0);
}

// Why: when the process is told to end (SIGTERM at logout), nobody may be there to answer:
// the window closes without asking, saving what it keeps.
TEST_F(UnsavedLayout, ClosingForTheEndOfTheProcessAsksNothing) {
    Key(Qt::Key_Down, Qt::ControlModifier);
    Form->Game.Score = 987654;
    Form->Game.OutStatistics();
    Log.UnsavedAnswer = TUnsavedChoice::Cancel;
    EXPECT_TRUE(Form->CloseUnasked());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Log.Questions, 0);
    EXPECT_EQ(ReadBootFile().HighScoreA[Form->Game.GameType], 987654);
}

// Why: the real question is a message box owned by the given window, in plain text, with the
// text table's three buttons, each giving its answer, and Escape cancelling.
TEST(UnsavedLayoutQuestion, MessageBoxWithThreeButtons) {
    struct Case {
        QMessageBox::StandardButton Button; // NoButton: Escape
        const char* Key;
        TUnsavedChoice Answer;
    };
    const Case cases[] = {
        {QMessageBox::Save, "Save", TUnsavedChoice::Save},
        {QMessageBox::Discard, "Discard", TUnsavedChoice::Discard},
        {QMessageBox::Cancel, "Cancel", TUnsavedChoice::Cancel},
        {QMessageBox::NoButton, nullptr, TUnsavedChoice::Cancel},
    };
    QWidget owner;
    owner.show();
    for (const Case& c : cases) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->parentWidget(), &owner);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->text(), ShellText("UnsavedLayout", "Text"));
            EXPECT_EQ(box->buttons().size(), 3);
            for (const char* key : {"Save", "Discard", "Cancel"}) {
                const auto button = key == std::string_view("Save")      ? QMessageBox::Save
                                    : key == std::string_view("Discard") ? QMessageBox::Discard
                                                                         : QMessageBox::Cancel;
                ASSERT_NE(box->button(button), nullptr) << key;
                EXPECT_EQ(box->button(button)->text(), ShellText("UnsavedLayout", key)) << key;
            }
            if (c.Button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.Button)->click();
        });
        EXPECT_EQ(TDesktopHost().AskUnsavedLayout(&owner), c.Answer) << (c.Key ? c.Key : "Escape");
        EXPECT_TRUE(seen);
    }
}
