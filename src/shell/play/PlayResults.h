#pragma once
// What the end of a game gives: its place in the score table, the name question and the entry.
// It listens to the engine from the moment it is made; a game that scored and enters the table
// asks the player's name, stores the entry and puts the place on the notice.
#include "game/GameEvents.h"
#include "shell/play/ScoreTable.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class TGame;
class TGameNotices;
class TGameSounds;

class TPlayResults : public QObject, private TGameListener {
public:
    // Asks the player's name and hands the answer to `done`, now or later: the name, or
    // nothing when the player declines (Escape, Cancel), which leaves the game out of the table.
    using TNameAsker = std::function<void(const QString& suggested,
                                          std::function<void(const std::optional<QString>&)> done)>;

    // `game` is read for the final numbers only, once the step that ended the game is over.
    TPlayResults(TGame& game, TGameNotices& notices, TGameSounds& sounds, QString playerName);
    ~TPlayResults() override;

    void SetNameAsker(TNameAsker asker) { AskName = std::move(asker); }
    // The name last entered (or the one offered at first).
    const QString& PlayerName() const { return Name; }
    // The entry this run put into the table last: its game type and place, or -1.
    int LastEntryType() const { return EntryType; }
    int LastEntryRank() const { return EntryRank; }
    TGameMode LastEntryMode() const { return EntryMode; }
    // After an entry went into the table: the table as stored, the entry's page and place.
    std::function<void(const TScoreTable& table, int gameType, int rank)> OnStored;
    // Asked as a game ends: true leaves it out of the table (a watched replay); its end is
    // shown without a place.
    std::function<bool()> LeftOut;

private:
    void GameEvent(const TGameEvent& event) override;
    void EndOfGame(int serial, TGameEnd cause, bool leftOut);
    void StoreScore(int serial, TScoreEntry entry, const std::optional<QString>& name);
    // The game that ended with `serial` is still the last one: no new game began since.
    bool StillOver(int serial) const { return serial == Serial && !Running; }

    TGame& Game;
    TGameNotices& Notices;
    TGameSounds& Sounds;
    QString Name;
    TNameAsker AskName;
    int Serial = 0; // counts new games: late answers of an older game change nothing
    bool Running = false;
    int EntryType = -1;
    int EntryRank = -1;
    TGameMode EntryMode = TGameMode::Classic;
};
