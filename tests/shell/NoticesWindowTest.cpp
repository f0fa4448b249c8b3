// The window's notices, score entry, holds and sounds, driven through the real engine: what
// the player sees and hears at the end of a game, during a pause and while a menu is open.
#include "game/Figures.h"
#include "platform/TimerClock.h"
#include "platform/Widgets.h"
#include "shell/play/ScoreTable.h"
#include "shell/settings/PlayerSettings.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

namespace {

// Plays nothing: what the window's game is heard as is the play items' own test.
class TSilentPlayer : public TSoundPlayer {
public:
    void Load(const std::array<QString, SoundCount>&) override {}
    void Play(TSoundKind) override {}
    void SetVolume(int) override {}
    bool Available() const override { return true; }
};

class NoticesWindow : public MainWindowFixture {
protected:
    QStringList Suggested; // the names the window offered, one per question
    QString Answer;        // empty: the player keeps the offered name (Enter)

    void Prepare(TMainForm& form) override {
        form.Pieces().Sounds.SetPlayer(std::make_unique<TSilentPlayer>());
        form.Pieces().Results->SetNameAsker([this](const QString& suggested, auto done) {
            Suggested << suggested;
            done(Answer.isEmpty() ? suggested : Answer);
        });
    }
    TGame& Game() { return Form->Game; }
    // Pixels of the middle third of a picture that are nearly white.
    static int LightPixels(const QImage& image) {
        int n = 0;
        for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        return n;
    }
    QStringList Lines() { return Form->Pieces().View.Notice().Lines; }
    void Settle() { QCoreApplication::processEvents(); }

    void SetFigure(std::initializer_list<std::pair<int, int>> cells) {
        int i = 0;
        for (auto [x, y] : cells) {
            Game().XFigure[i] = x;
            Game().YFigure[i] = y;
            ++i;
        }
        for (int k = i; k < MaxElements; ++k)
            Game().YFigure[k] = -1;
        Game().LastElement = i;
        Game().FigureFalled = false;
    }
    // Ends the running game the way `cause` does, with `score` points.
    void EndBy(TGameEnd cause, int score) {
        Game().Score = score;
        switch (cause) {
        case TGameEnd::NoRoom:
            for (int r = EntryRows; r < FieldRows; ++r)
                Game().FieldA[4][r] = 0;
            SetFigure({{4, 3}, {4, 4}});
            Game().FallingTTimer();
            break;
        case TGameEnd::Crushed:
            Game().PersonX = 5;
            Game().PersonY = 20;
            SetFigure({{4, 20}});
            Game().ShiftFigure(+1);
            break;
        case TGameEnd::NoAir:
            Game().PersonX = 0;
            Game().PersonY = 24;
            Game().FieldA[0][23] = 0;
            Game().FieldA[1][24] = 0;
            Game().TestAir();
            while (Game().BeginGame)
                Game().GetNewFigure();
            break;
        case TGameEnd::Stopped:
        case TGameEnd::Finished: // the timed modes end by their own rules (their own tests)
        case TGameEnd::TimeUp:
            Game().EndGame(cause);
            break;
        }
        Settle();
    }
};

// Each way a game ends gives the notice with the final score, the cause and the place; the
// notice is drawn into the field picture and goes with the next new game. "New best!" only
// for a score above the High score the panel showed (500 in the default theme at first), and
// then the panel shows that score.
TEST_F(NoticesWindow, EachWayAGameEndsShowsItsNoticeOverTheField) {
    Start({});
    const struct {
        TGameEnd Cause;
        const char* Phrase;
        int Score;
        const char* Place;
    } cases[] = {{TGameEnd::NoRoom, "No room for the next figure", 300, "1st in the table"},
                 {TGameEnd::Crushed, "The person was crushed", 500, "1st in the table"},
                 {TGameEnd::NoAir, "The person ran out of air", 800, "New best!"},
                 {TGameEnd::NoRoom, "No room for the next figure", 400, "3rd in the table"}};
    for (const auto& c : cases) {
        Game().NewGame();
        Settle();
        EXPECT_TRUE(Lines().isEmpty()) << c.Phrase;
        const QImage before = Form->Pieces().View.FieldImage().Image().copy();
        const int shownHighScore = Form->Pieces().W.Values[4]->text().toInt(); // HighScoreVL
        EndBy(c.Cause, c.Score);
        ASSERT_FALSE(Game().BeginGame) << c.Phrase;
        EXPECT_EQ(Lines(), (QStringList{"Game over", QStringLiteral("Score: %1").arg(Game().Score),
                                        c.Phrase, c.Place, "Enter: new game"}))
            << c.Phrase;
        EXPECT_EQ(Game().Score > shownHighScore, c.Place == QString("New best!"))
            << c.Phrase << " against a High score of " << shownHighScore;
        // The notice is painted into the field picture: its white letters over the middle.
        EXPECT_GT(LightPixels(Form->Pieces().View.FieldImage().Image()), LightPixels(before) + 100)
            << c.Phrase;
    }
    EXPECT_EQ(Game().Life, 0);
    Game().NewGame();
    Settle();
    EXPECT_TRUE(Lines().isEmpty());
}

// A game that enters the table asks for the name once, offering the last name used; Enter
// keeps it. The table stores the entry, and a game that does not enter asks nothing.
TEST_F(NoticesWindow, TheNameIsAskedOnceAndEnterKeepsTheLastName) {
    Start({});
    Answer = QStringLiteral("Alice");
    EndBy(TGameEnd::NoRoom, 700);
    const int first = Game().Score; // with the points of the last landing
    ASSERT_EQ(Suggested.size(), 1);
    EXPECT_EQ(Suggested[0], DefaultPlayerName());

    Answer.clear(); // Enter on the offered name
    Game().NewGame();
    EndBy(TGameEnd::NoRoom, 900);
    ASSERT_EQ(Suggested.size(), 2);
    EXPECT_EQ(Suggested[1], "Alice");
    EXPECT_EQ(ReadPlayerSettings().Name, "Alice");

    const QList<TScoreEntry> page = ReadScoreTable(ScoreFile()).Pages[Game().GameType];
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[0].Name, "Alice");
    EXPECT_EQ(page[0].Score, Game().Score);
    EXPECT_EQ(page[1].Score, first);

    // Nothing scored: no entry, no question, no place on the notice.
    Game().NewGame();
    EndBy(TGameEnd::Stopped, 0);
    EXPECT_EQ(Suggested.size(), 2);
    EXPECT_EQ(Lines(), (QStringList{"Game over", "Score: 0", "Enter: new game"}));
}

// Pausing shows the notice and presses the Pause button; the hold of an open popup menu does
// not, and its closing lets the game go on as it was (running or paused).
TEST_F(NoticesWindow, PauseShowsItsNoticeAndAnOpenMenuHoldsTheGame) {
    Start({});
    auto* pause = Find<TSpeedButton>("PauseSB");
    Form->PauseSBClick();
    EXPECT_EQ(Lines(), (QStringList{"Paused", "Any key resumes"}));
    EXPECT_TRUE(pause->isDown());
    Form->FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(Game().FallingT.Enabled());
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_FALSE(pause->isDown());

    QMenu* menu = Find<QMenu>("StakkaPM");
    emit menu->aboutToShow();
    EXPECT_FALSE(Game().FallingT.Enabled());
    EXPECT_TRUE(Lines().isEmpty()) << "a held game is not a paused one";
    emit menu->aboutToHide();
    EXPECT_TRUE(Game().FallingT.Enabled());

    Form->PauseSBClick();
    emit menu->aboutToShow();
    emit menu->aboutToHide();
    EXPECT_FALSE(Game().FallingT.Enabled()) << "a paused game stays paused";
    EXPECT_EQ(Lines(), (QStringList{"Paused", "Any key resumes"}));
}

// The pause key, pressed and let go through the window's own key events, leaves the Pause
// button down like the button's own click: the release of the key must not lift it.
TEST_F(NoticesWindow, ThePauseKeyPressesThePauseButton) {
    Start({});
    auto* pause = Find<TSpeedButton>("PauseSB");
    QTest::keyClick(Form.get(), Qt::Key_P);
    EXPECT_FALSE(Game().FallingT.Enabled());
    EXPECT_EQ(Lines(), (QStringList{"Paused", "Any key resumes"}));
    EXPECT_TRUE(pause->isDown());
    QTest::keyClick(Form.get(), Qt::Key_Left);
    EXPECT_TRUE(Game().FallingT.Enabled());
    EXPECT_FALSE(pause->isDown());
}

// The Pause button shows the pause, but a press of the mouse held on it while the game runs on
// is the player's: a falling tick in between must not lift it, or its release would not click.
TEST_F(NoticesWindow, APressHeldOnThePauseButtonSurvivesTheTicks) {
    Start({});
    auto* pause = Find<TSpeedButton>("PauseSB");
    QTest::mousePress(pause, Qt::LeftButton);
    Game().FallingTTimer(); // redraws the field
    QTest::mouseRelease(pause, Qt::LeftButton);
    EXPECT_FALSE(Game().FallingT.Enabled()) << "the click paused the game";
    EXPECT_TRUE(pause->isDown());
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_TRUE(Game().FallingT.Enabled());
    EXPECT_FALSE(pause->isDown());
}

// The hint of the first start names the keys until the first key.
TEST_F(NoticesWindow, TheFirstStartHintGoesWithTheFirstKey) {
    Start({});
    Form->ShowFirstStartHint();
    ASSERT_EQ(Lines().size(), 3);
    EXPECT_EQ(Lines()[1], "Don't drop figures on the person!");
    Form->FormKeyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_TRUE(Lines().isEmpty());
}

// The very first game waits for the hint's first key: no figure moves and the person stays,
// however long the player reads; that key starts the game and takes the hint away. A later
// start plays at once.
TEST_F(NoticesWindow, TheVeryFirstGameWaitsForTheFirstKey) {
    Start({});
    TManualClock clock;
    for (TTimer* t : {&Game().FallingT, &Game().PersonT})
        t->UseClock(&clock);
    Form->ShowFirstStartHint();
    ASSERT_EQ(Lines().size(), 3);
    EXPECT_EQ(Lines()[2], "Any key starts the game");
    const int y = Game().YFigure[0];
    const int person = Game().PersonX;
    clock.Advance(5000); // six falling steps of level 1, were it running
    EXPECT_EQ(Game().YFigure[0], y);
    EXPECT_EQ(Game().PersonX, person);
    EXPECT_EQ(Lines().size(), 3) << "the hint stays until a key";

    Form->FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(Lines().isEmpty());
    clock.Advance(5000);
    EXPECT_GT(Game().YFigure[0], y + 3);
    EXPECT_NE(Game().PersonX, person);
    for (TTimer* t : {&Game().FallingT, &Game().PersonT})
        t->UseClock(nullptr);

    Form.reset();
    Start({}); // a later start: no hint, the game runs
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(Game().FallingT.Enabled());
}

// M says what it did over the field for a moment: over a running game, and over a pause or a
// game over, which come back after it (the pause stays a pause: M is no key that resumes).
TEST_F(NoticesWindow, TheSoundKeyShowsItsStateBrieflyOverTheField) {
    Start({});
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get())) << "shortcuts reach an active window";
    TManualClock clock;
    Form->Pieces().Notices.UseClock(&clock);
    const QImage before = Form->Pieces().View.FieldImage().Image().copy();
    QTest::keyClick(Form.get(), Qt::Key_M);
    ASSERT_FALSE(Form->Pieces().Sounds.IsOn()) << "M switched the sound";
    EXPECT_EQ(Lines(), QStringList{"Sound off"});
    EXPECT_GT(LightPixels(Form->Pieces().View.FieldImage().Image()), LightPixels(before))
        << "drawn into the field";
    clock.Advance(TGameNotices::BriefMs);
    EXPECT_TRUE(Lines().isEmpty());

    Form->PauseSBClick();
    QTest::keyClick(Form.get(), Qt::Key_M);
    EXPECT_EQ(Lines(), QStringList{"Sound on"});
    clock.Advance(TGameNotices::BriefMs);
    EXPECT_EQ(Lines(), (QStringList{"Paused", "Any key resumes"}));
    EXPECT_FALSE(Game().FallingT.Enabled()) << "still paused";
    Form->PauseSBClick();

    EndBy(TGameEnd::Stopped, 0);
    const QStringList over = Lines();
    ASSERT_EQ(over.value(0), "Game over");
    QTest::keyClick(Form.get(), Qt::Key_M);
    EXPECT_EQ(Lines(), QStringList{"Sound off"});
    clock.Advance(TGameNotices::BriefMs);
    EXPECT_EQ(Lines(), over);
}

} // namespace
