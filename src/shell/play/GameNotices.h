#pragma once
// Which notice the field shows and what it says: the game-over notice (score, cause, place in
// the score table), the pause notice of a game the player paused, and the hint of the very
// first start. Once it follows a game it learns the new games and the player's pause from the
// engine's reports; the playfield draws what Notice() returns.
#include "game/GameEvents.h"
#include "render/NoticeOverlay.h"
#include "theme/ThemeMessages.h"

#include <QString>
#include <array>
#include <functional>

class TGame;

class TGameNotices : private TGameListener {
public:
    using TTexts = std::array<QString, NoticeTextCount>;

    TGameNotices() = default;
    ~TGameNotices() override;
    TGameNotices(const TGameNotices&) = delete;
    TGameNotices& operator=(const TGameNotices&) = delete;
    // Listens to `game` from now on: a new game ends the game-over notice, the player's pause
    // shows its own. OnChange is called after each change the reports made.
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

    // A game ended with `score`; `rank` is its place in the score table (0 the best), or -1.
    void GameEnded(TGameEnd cause, int score, int rank);
    // The place became known (or changed: another instance entered a better game meanwhile).
    void SetRank(int rank) {
        Rank = rank;
        Declined = false;
    }
    // The player declined the name question: the game is not in the table, and the notice
    // says so instead of a place.
    void SetDeclined() {
        Rank = -1;
        Declined = true;
    }
    void NewGame() { Ended = false; }
    // The player paused the game (not: the window lost the focus, a menu is open).
    void SetPaused(bool paused) { Paused = paused; }
    bool IsPaused() const { return Paused; }

    TNotice Notice() const;
    // "3rd best" for rank 2, "New best!" for rank 0, nothing for -1.
    QString RankText(int rank) const;

private:
    void GameEvent(const TGameEvent& event) override;

    TGame* Followed = nullptr;
    TTexts Texts;
    bool Hint = false;
    bool Ended = false;
    bool Declined = false;
    bool Paused = false;
    TGameEnd Cause = TGameEnd::Stopped;
    int Score = 0;
    int Rank = -1;
};
