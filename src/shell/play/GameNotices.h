#pragma once
// Which notice the field shows and what it says: the game-over notice (score, cause, place in
// the score table), the pause notice of a game the player paused, and the hint of the very
// first start; and for a moment a brief notice over any of them (the sound switched on or
// off). Once it follows a game it learns the new games and the player's pause from the
// engine's reports; the playfield draws what Notice() returns.
#include "game/GameEvents.h"
#include "game/GameMode.h"
#include "platform/Timer.h"
#include "render/NoticeOverlay.h"
#include "theme/ThemeMessages.h"

#include <QString>
#include <array>
#include <functional>

class TGame;

class TGameNotices : private TGameListener {
public:
    using TTexts = std::array<QString, NoticeTextCount>;
    // How long a brief notice shows.
    static constexpr int BriefMs = 1500;

    TGameNotices();
    ~TGameNotices() override;
    TGameNotices(const TGameNotices&) = delete;
    TGameNotices& operator=(const TGameNotices&) = delete;
    // Listens to `game` from now on: a new game ends the game-over notice, the player's pause
    // shows its own. OnChange is called after each change the reports made, and when a brief
    // notice went by itself.
    void Follow(TGame& game);
    std::function<void()> OnChange;
    // Tells OnChange that the notice changed by another hand (the end of a game, a rank).
    void Changed() {
        if (OnChange)
            OnChange();
    }

    void SetTexts(const TTexts& texts) { Texts = texts; }
    // The hint of the very first start shows until the first key.
    void ShowFirstStartHint() { Hint = true; }
    bool HintShown() const { return Hint; }
    void HideHint() { Hint = false; }

    // A game began against `highScore`, the high score the panel showed at its start.
    void NewGame(int highScore) {
        Ended = false;
        HighScore = highScore;
    }
    // A game ended with `score`; `rank` is its place in the score table (0 the best), or -1.
    // The notice speaks the game's mode: a finished sprint shows its time.
    void GameEnded(TGameEnd cause, int score, int rank, TGameMode mode = TGameMode::Classic,
                   int timeMs = 0);
    // The place became known (or changed: another instance entered a better game meanwhile).
    void SetRank(int rank) {
        Rank = rank;
        Declined = false;
    }
    // The game that ended beat the high score the panel showed: only then is it a new best,
    // so that the notice never says so beside a higher High score.
    bool NewBest() const { return Ended && Mode == TGameMode::Classic && Score > HighScore; }
    // The player declined the name question: the game is not in the table, and the notice
    // says so instead of a place.
    void SetDeclined() {
        Rank = -1;
        Declined = true;
    }
    // The player paused the game (not: the window lost the focus, a menu is open).
    void SetPaused(bool paused) { Paused = paused; }
    bool IsPaused() const { return Paused; }

    // "Sound on" or "Sound off" for a moment, over whatever shows; the notice under it comes
    // back after BriefMs (OnChange tells when).
    void SoundSwitched(bool on);
    bool BriefShown() const { return !Brief.isEmpty(); }
    // The brief notice's timer on a clock that tests turn (nullptr: the event loop).
    void UseClock(TManualClock* clock) { BriefTimer.UseClock(clock); }

    TNotice Notice() const;
    // "3rd in the table" for rank 2, "1st in the table" for rank 0, nothing for -1.
    QString RankText(int rank) const;
    // "2nd best" for rank 1, nothing for -1.
    QString BestText(int rank) const;

private:
    void GameEvent(const TGameEvent& event) override;
    QString Ordinal(int rank) const;
    // `text` with `value` for its place holder, or after it when it has none.
    static QString Filled(const QString& text, const QString& value);

    TGame* Followed = nullptr;
    TTexts Texts;
    TTimer BriefTimer{BriefMs};
    QString Brief; // the brief notice showing, if any
    bool Hint = false;
    bool Ended = false;
    bool Declined = false;
    bool Paused = false;
    TGameEnd Cause = TGameEnd::Stopped;
    TGameMode Mode = TGameMode::Classic;
    int TimeMs = 0;
    int Score = 0;
    int Rank = -1;
    int HighScore = 0;
};
