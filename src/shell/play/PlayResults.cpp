#include "shell/play/PlayResults.h"

#include "game/Game.h"
#include "shell/play/GameNotices.h"
#include "shell/play/GameSounds.h"
#include "shell/settings/PlayerName.h"
#include "shell/settings/PlayerSettings.h"

#include <QDateTime>
#include <QTimer>

TPlayResults::TPlayResults(TGame& game, TGameNotices& notices, TGameSounds& sounds,
                           QString playerName)
    : Game(game), Notices(notices), Sounds(sounds), Name(std::move(playerName)) {
    Game.Listen(*this);
}

TPlayResults::~TPlayResults() {
    Game.StopListening(*this);
}

void TPlayResults::GameEvent(const TGameEvent& event) {
    if (event.Kind == TGameEventKind::NewGame) {
        ++Serial;
        Running = true;
    } else if (event.Kind == TGameEventKind::GameOver) {
        // A game that is over can be stopped again from outside: it ends, and is asked for, once.
        if (!Running)
            return;
        Running = false;
        // The landing that ended the game may still clear rows and add points: the score is
        // taken once the engine has finished this step.
        const int serial = Serial;
        const TGameEnd cause = event.Cause;
        const bool leftOut = LeftOut && LeftOut();
        QTimer::singleShot(0, this,
                           [this, serial, cause, leftOut] { EndOfGame(serial, cause, leftOut); });
    }
}

void TPlayResults::EndOfGame(int serial, TGameEnd cause, bool leftOut) {
    if (!StillOver(serial))
        return; // a new game started meanwhile
    if (leftOut) {
        Notices.GameEnded(cause, Game.Score, -1);
        Notices.Changed();
        return;
    }
    const int gameType = Game.GameType;
    const int score = Game.Score;
    const TGameMode mode = Game.Mode();
    TScoreEntry entry;
    entry.Score = score;
    entry.Lines = Game.Lines;
    entry.Level = Game.Level;
    entry.GameType = gameType;
    entry.Mode = mode;
    entry.TimeMs = mode == TGameMode::Classic ? 0 : Game.PlayMs();
    entry.Date = QDateTime::currentDateTime().toString(Qt::ISODate);
    // A game without points is no result, nor a sprint that did not finish; zen keeps no
    // table, and a table that cannot be read takes nothing.
    const bool result = ModeHasScoreTable(mode) && score > 0 && entry.TimeMs >= 0 &&
                        (mode != TGameMode::Sprint || cause == TGameEnd::Finished) &&
                        (mode == TGameMode::Classic || entry.TimeMs > 0);
    const TScoreTable table = ReadScoreTable(ScoreFile());
    const int rank =
        result && !table.ReadFailed ? ::EntryRank(table.Page(mode, gameType), entry) : -1;
    Notices.GameEnded(cause, score, rank, mode, entry.TimeMs);
    Notices.Changed();
    if (Notices.NewBest()) // the notice and the sound say the same
        Sounds.Play(skNewBest);
    if (rank < 0 || !AskName)
        return;
    AskName(Name, [this, serial, entry](const std::optional<QString>& name) {
        StoreScore(serial, entry, name);
    });
}

void TPlayResults::StoreScore(int serial, TScoreEntry entry, const std::optional<QString>& name) {
    if (!name) {
        if (StillOver(serial)) {
            Notices.SetDeclined();
            Notices.Changed();
        }
        return;
    }
    // Enter on the offered name keeps it; an empty answer keeps it too.
    const QString clean = CleanPlayerName(*name);
    entry.Name = clean.isEmpty() ? Name : clean;
    if (entry.Name != Name) {
        Name = entry.Name;
        StorePlayerName(Name);
    }
    const TScoreAdded added = AddScore(ScoreFile(), entry);
    if (added.Stored) {
        EntryType = entry.GameType;
        EntryRank = added.Rank;
        EntryMode = entry.Mode;
    }
    // Another instance may have entered better games meanwhile: the notice tells the truth.
    if (StillOver(serial)) {
        Notices.SetRank(added.Stored ? added.Rank : -1);
        Notices.Changed();
    }
    if (OnStored)
        OnStored(added.Table, entry.GameType, EntryRank);
}
