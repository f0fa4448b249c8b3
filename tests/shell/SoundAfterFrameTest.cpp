// The sound system and the gamepads start after the first frame, the keys play before them,
// and a move is heard after the frame that shows it: the way of a key to the screen does not
// wait for the sound.
#include "game/Figures.h"
#include "shell/play/GameSounds.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Counts the frames the window paints.
class TFrameCounter : public QObject {
public:
    explicit TFrameCounter(QWidget& window) { window.installEventFilter(this); }
    int Frames = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Frames += event->type() == QEvent::Paint;
        return false;
    }
};

// Records each sound with the frames painted before it.
class TRecordingPlayer : public TSoundPlayer {
public:
    TRecordingPlayer(std::vector<std::pair<TSoundKind, int>>& played, const TFrameCounter& frames)
        : Played(played), Frames(frames) {}
    void Load(const std::array<QString, SoundCount>& files) override { Loaded.push_back(files); }
    void Play(TSoundKind kind) override { Played.emplace_back(kind, Frames.Frames); }
    void SetVolume(int) override {}
    bool Available() const override { return true; }
    std::vector<std::array<QString, SoundCount>> Loaded;

private:
    std::vector<std::pair<TSoundKind, int>>& Played;
    const TFrameCounter& Frames;
};

struct SoundAfterFrame : MainWindowFixture {
    std::vector<std::pair<TSoundKind, int>> Played;
    std::unique_ptr<TFrameCounter> Frames;

    void StartShown() {
        Start({});
        Frames = std::make_unique<TFrameCounter>(*Form);
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        TGame& g = Form->Game;
        ChoiceFigure(1, g.XFigure, g.YFigure, g.LastElement);
        g.Bomb = 0;
        g.Person = false;
    }
    int LeftColumn() const { return *std::min_element(Form->Game.XFigure, Form->Game.XFigure + 4); }
};

} // namespace

TEST_F(SoundAfterFrame, KeysPlayBeforeTheSoundAndPadsAreUpAndTheirThemeSoundsFollow) {
    StartShown();
    TMainPieces& p = Form->Pieces();
    ASSERT_TRUE(p.Sounds.IsOn());
    EXPECT_FALSE(p.Sounds.HasPlayer()) << "the sound system started before the first frame";
    EXPECT_EQ(p.Pads, nullptr) << "the gamepads started before the first frame";

    const int start = LeftColumn();
    QTest::keyClick(Form.get(), Qt::Key_Left);
    EXPECT_EQ(LeftColumn(), start - 1) << "a key before the sound was up was lost";

    // The sound comes up: it loads the theme's sounds, asked for before it was there.
    auto player = std::make_unique<TRecordingPlayer>(Played, *Frames);
    TRecordingPlayer* recorder = player.get();
    p.Sounds.SetPlayer(std::move(player));
    Form->Pieces().StartSoundAndPads(*Form);
    ASSERT_EQ(recorder->Loaded.size(), 1u);
    EXPECT_TRUE(recorder->Loaded[0][skShift].endsWith(QStringLiteral("Sounds/Shift.wav")));
    QTest::keyClick(Form.get(), Qt::Key_Right);
    EXPECT_EQ(LeftColumn(), start);
}

TEST_F(SoundAfterFrame, AMoveIsHeardAfterTheFrameThatShowsIt) {
    StartShown();
    TMainPieces& p = Form->Pieces();
    auto player = std::make_unique<TRecordingPlayer>(Played, *Frames);
    p.Sounds.SetPlayer(std::move(player));
    Form->Pieces().StartSoundAndPads(*Form);
    QTest::qWait(TGameSounds::FrameWait * 2);
    Played.clear();

    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left}) {
        const int framesBefore = Frames->Frames;
        const std::size_t heardBefore = Played.size();
        QTest::keyClick(Form.get(), key);
        // Between the key and its frame nothing of the sound system ran.
        EXPECT_EQ(Played.size(), heardBefore);
        QTRY_COMPARE(Played.size(), heardBefore + 1);
        EXPECT_EQ(Played.back().first, skShift);
        EXPECT_GT(Played.back().second, framesBefore) << "heard before its frame was painted";
    }

    // Several reports of one move come in their order, after the frame.
    const int framesBefore = Frames->Frames;
    Played.clear();
    QTest::keyClick(Form.get(), Qt::Key_Space);
    EXPECT_TRUE(Played.empty());
    QTRY_VERIFY(Played.size() >= 2);
    EXPECT_EQ(Played[0].first, skDrop);
    EXPECT_EQ(Played[1].first, skLand);
    for (const auto& [sound, frames] : Played)
        EXPECT_GT(frames, framesBefore);
}

TEST_F(SoundAfterFrame, AHiddenWindowStillHearsItsMoves) {
    StartShown();
    TMainPieces& p = Form->Pieces();
    p.Sounds.SetPlayer(std::make_unique<TRecordingPlayer>(Played, *Frames));
    Form->Pieces().StartSoundAndPads(*Form);
    Form->hide(); // no frames come
    QTest::qWait(TGameSounds::FrameWait * 2);
    Played.clear();
    Form->Game.ShiftFigure(-1);
    QTRY_COMPARE(Played.size(), 1u);
    EXPECT_EQ(Played[0].first, skShift);

    Form->Game.ShiftFigure(+1);
    p.Sounds.SetOn(false); // switched off while the sound waits: it is not heard
    QTest::qWait(TGameSounds::FrameWait * 3);
    EXPECT_EQ(Played.size(), 1u);
}
