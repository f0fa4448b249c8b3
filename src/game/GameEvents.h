#pragma once
// What happened in play, as the engine tells its host: notices and sound listen to these,
// so the rules themselves neither draw texts nor play anything.

// Why a game ended.
enum class TGameEnd {
    Stopped,  // ended from outside (no rule of play ended it)
    NoRoom,   // a figure came to rest still touching the entry rows
    Crushed,  // a figure element met the walking person
    NoAir,    // the person ran out of lives without a way up
    Finished, // a sprint cleared all its rows (won)
    TimeUp,   // an ultra game's time is over
};
constexpr TGameEnd LastGameEnd = TGameEnd::TimeUp;

enum class TGameEventKind {
    NewGame,      // Count is the high score the game starts against, as the panel shows it
    Shift,        // the figure moved one column
    Turn,         // the figure turned
    Land,         // a figure came to rest on the stack
    Drop,         // the player dropped the figure
    RowsCleared,  // Count full rows are being cleared at once
    BombGained,   // Count bombs were earned by cleared rows
    BombExploded, // a bomb destroyed landed elements
    LevelUp,      // Count is the new level
    LifeLost,     // Count is the lives left
    GameOver,     // Cause says why
    PauseChanged, // Count is 1 when the player paused the game, 0 when it no longer is
};

struct TGameEvent {
    TGameEventKind Kind = TGameEventKind::NewGame;
    int Count = 0;
    TGameEnd Cause = TGameEnd::Stopped;
};

// Whoever wants to know what happened in play (notices, sounds, the score table) listens to the
// engine; the engine calls its listeners in the order they began to listen.
class TGameListener {
public:
    virtual ~TGameListener() = default;
    virtual void GameEvent(const TGameEvent& event) = 0;
};
