// The name question at the end of a game: the keys the player is still pressing do not reach
// it, it stands below the game-over notice, Enter keeps the offered name, Escape and Cancel
// leave the game out of the table; and which name is offered.
#include "shell/play/NameDialog.h"
#include "shell/play/ScoreTable.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/PlayerName.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class NameEntryWindow : public MainWindowFixture {
protected:
    qint64 Now = 0; // the clock the question's key gate runs on

    void Prepare(TMainForm& form) override {
        form.Pieces().NameClock = [this] { return Now; };
    }
    TGame& Game() { return Form->Game; }
    // Ends the running game with `score` points and lets the question open.
    void End(int score) {
        Game().Score = score;
        Game().EndGame();
        QCoreApplication::processEvents();
    }
    TNameDialog* Dialog() const { return Form->findChild<TNameDialog*>("NameDialog"); }
    QLineEdit* Edit() const { return Dialog() ? Dialog()->findChild<QLineEdit*>() : nullptr; }
    // A repeat of a key held down, as the keyboard sends it.
    static void Repeat(QWidget* to, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QCoreApplication::sendEvent(to, &press);
    }
    QList<TScoreEntry> Page() { return ReadScoreTable(ScoreFile()).Pages[Game().GameType]; }
    QStringList Lines() { return Form->Pieces().View.Notice().Lines; }
};

// The drop key held through the end and keys typed in the first half second type nothing and
// neither answer nor close the question; keys pressed after it do, and Enter keeps the name.
TEST_F(NameEntryWindow, KeysHeldThroughTheEndDoNotReachTheQuestion) {
    Start({"--seed=1"}); // a seeded game: the held drop never ends it before the test does
    QTest::keyPress(Form.get(), Qt::Key_Space); // held: the game ends under it
    End(300);
    ASSERT_NE(Dialog(), nullptr);
    QLineEdit* edit = Edit();
    ASSERT_NE(edit, nullptr);
    const QString offered = edit->text();
    ASSERT_FALSE(offered.isEmpty());

    for (const qint64 at : {0, 250, 499}) {
        Now = at;
        Repeat(edit, Qt::Key_Space, QStringLiteral(" "));
        QTest::keyClick(edit, Qt::Key_J, Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
    }
    QTest::keyPress(edit, Qt::Key_J); // pressed in the gate and still held after it
    Now = 600;
    Repeat(edit, Qt::Key_Space, QStringLiteral(" "));
    Repeat(edit, Qt::Key_J, QStringLiteral("j"));
    QTest::keyRelease(edit, Qt::Key_J);
    QTest::keyRelease(Form.get(), Qt::Key_Space);
    ASSERT_NE(Dialog(), nullptr) << "no key of the gate closed it";
    EXPECT_TRUE(Dialog()->isVisible());
    EXPECT_EQ(edit->text(), offered);
    EXPECT_TRUE(Page().isEmpty());

    QTest::keyClick(edit, Qt::Key_Return); // a new press after the gate: Enter keeps the name
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_EQ(Page().size(), 1);
    EXPECT_EQ(Page()[0].Name, offered);
    EXPECT_EQ(Page()[0].Score, 300);
}

// Escape and Cancel leave the game out of the table (the table stays as it was) and the notice
// says so instead of a place.
TEST_F(NameEntryWindow, DecliningLeavesTheGameOutAndTheNoticeSaysSo) {
    Start({"--seed=1"}); // a seeded game: the held drop never ends it before the test does
    End(100);
    Now = 1000;
    ASSERT_NE(Edit(), nullptr);
    QTest::keyClick(Edit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    const QList<TScoreEntry> before = Page();
    ASSERT_EQ(before.size(), 1);

    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Game().NewGame();
        Now = 0;
        End(500);
        ASSERT_NE(Dialog(), nullptr);
        Now = 1000;
        if (escape) {
            QTest::keyClick(Edit(), Qt::Key_Escape);
        } else {
            auto* buttons = Dialog()->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Dialog(), nullptr);
        const QList<TScoreEntry> after = Page();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[0].Score, before[0].Score);
        EXPECT_EQ(after[0].Name, before[0].Name);
        EXPECT_TRUE(Lines().contains("Not entered in the score table"))
            << Lines().join('|').toStdString();
        EXPECT_FALSE(Lines().contains("New best!"));
    }
}

// The question stands below the notice on screen, never over it, inside the screen.
TEST_F(NameEntryWindow, TheQuestionStandsBelowTheNotice) {
    Start({"--seed=1"}); // a seeded game: the held drop never ends it before the test does
    End(300);
    ASSERT_NE(Dialog(), nullptr);
    const QRect notice = ContentRectOnScreen(*Form, Form->Pieces().View.NoticeRect());
    ASSERT_FALSE(notice.isEmpty());
    const QRect dialog = Dialog()->frameGeometry();
    EXPECT_FALSE(dialog.intersects(notice));
    EXPECT_TRUE(Dialog()->screen()->availableGeometry().contains(dialog));
}

// The notice at scales 1, 1.5 and 2 of a 960 x 720 window on two screens: the question is
// under it when there is room, above it when not, never over it and always on the screen.
TEST(NameDialogPlace, BelowTheNoticeInsideTheScreenAtEveryScale) {
    const QSize dialog(300, 120);
    const QRect field(40, 40, 400, 640); // the notice's panel across the field's middle
    const QRect panel(field.left(), field.top() + 260, field.width(), 120);
    for (const QRect screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1366, 768)})
        for (const double scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << screen.width() << " at " << scale);
            const QSize shown = QSize(960, 720) * scale;
            const QPoint origin((screen.width() - std::min(shown.width(), screen.width())) / 2,
                                (screen.height() - std::min(shown.height(), screen.height())) / 2);
            const QRect notice(origin + panel.topLeft() * scale, panel.size() * scale);
            const QRect placed(NameDialogPlace(notice, dialog, screen), dialog);
            EXPECT_FALSE(placed.intersects(notice));
            EXPECT_TRUE(screen.contains(placed));
            if (notice.bottom() + 8 + dialog.height() < screen.bottom()) {
                EXPECT_GT(placed.top(), notice.bottom());
            }
            EXPECT_LE(std::abs(placed.center().x() - notice.center().x()), 1); // centred under it
        }
    // A notice at the bottom edge: the question goes above it.
    const QRect low(100, 900, 400, 170);
    const QRect placed(NameDialogPlace(low, dialog, QRect(0, 0, 1920, 1080)), dialog);
    EXPECT_LT(placed.bottom(), low.top());
}

// The notice's rectangle on screen follows the scale the window is shown at: a window drawn in
// a scaling view at 1, 1.5 and 2 gives the rectangle scaled, where the view shows it.
TEST(NameDialogPlace, TheNoticeIsFoundOnScreenAtEveryScale) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        content->setFixedSize(400, 300);
        QGraphicsProxyWidget* proxy = scene.addWidget(content);
        proxy->setPos(0, 0);
        scene.setSceneRect(0, 0, 400, 300);
        view.setTransform(QTransform::fromScale(scale, scale));
        view.resize(QSize(400, 300) * scale);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QRect notice(20, 100, 360, 80);
        const QRect onScreen = ContentRectOnScreen(*content, notice);
        const QPoint origin = view.viewport()->mapToGlobal(view.mapFromScene(QPointF(0, 0)));
        EXPECT_LE(std::abs(onScreen.left() - (origin.x() + qRound(20 * scale))), 1);
        EXPECT_LE(std::abs(onScreen.top() - (origin.y() + qRound(100 * scale))), 1);
        EXPECT_LE(std::abs(onScreen.width() - qRound(360 * scale)), 1);
        EXPECT_LE(std::abs(onScreen.height() - qRound(80 * scale)), 1);
    }
}

// The last name used comes first, then the full name from the user database's comment field,
// then the login (root too), then $USER.
TEST(SuggestedPlayerName, LastNameThenFullNameThenLogin) {
    using R = std::optional<TUserRecord>;
    const struct {
        const char* Last;
        R User;
        const char* Offered;
    } cases[] = {
        {"Alice", TUserRecord{"Bob Builder,,,", "bob"}, "Alice"},
        {"", TUserRecord{"Bob Builder,Room 1,,", "bob"}, "Bob Builder"},
        {"\t \x01", TUserRecord{"Bob Builder", "bob"}, "Bob Builder"}, // nothing left of it
        {"", TUserRecord{",,,", "bob"}, "bob"},
        {"", TUserRecord{"", "root"}, "root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Offered);
        EXPECT_EQ(SuggestedPlayerName(QString::fromUtf8(c.Last), [&] { return c.User; }),
                  QString::fromUtf8(c.Offered));
    }
    qputenv("USER", "login-from-env");
    EXPECT_EQ(SuggestedPlayerName(u"", [] { return R(); }), "login-from-env");
    EXPECT_EQ(SuggestedPlayerName(u"", [] { return R(TUserRecord{"", ""}); }), "login-from-env");
}

} // namespace
