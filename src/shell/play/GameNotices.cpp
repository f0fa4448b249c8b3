/*
 * Keeps what is known of the game's end, its pause, the first-start hint and a brief message, and
 * builds the notice from it anew on each call of Notice(). The engine's reports change the pause
 * and end an old result; the owner hands in the rest through the setters. These setters don't call
 * OnChange, so whoever uses them calls Changed() once the values are complete.
 */
#include "shell/play/GameNotices.h"

#include "game/Game.h"

TGameNotices::TGameNotices() {
    // Switched off in its own callback, so that one brief notice ends once; the notice it covered
    // shows again as soon as OnChange has it drawn.
    BriefTimer.OnTimer = [this] {
        BriefTimer.SetEnabled(false);
        Brief.clear();
        Changed();
    };
}

// The followed game must still exist here, since it is told to drop this listener.
TGameNotices::~TGameNotices() {
    if (Followed)
        Followed->StopListening(*this);
}

void TGameNotices::Follow(TGame& game) {
    if (Followed)
        Followed->StopListening(*this);
    Followed = &game;
    game.Listen(*this);
}

// The caller redraws: OnChange comes only when the brief text's time is over.
void TGameNotices::SoundSwitched(bool on) {
    Brief = Texts[on ? ntSoundOn : ntSoundOff];
    // A second switch within the time shows its own text for the whole time again.
    BriefTimer.SetEnabled(false);
    BriefTimer.SetEnabled(true);
}

void TGameNotices::GameEvent(const TGameEvent& event) {
    if (event.Kind == TGameEventKind::PauseChanged)
        SetPaused(event.Count != 0);
    else if (event.Kind == TGameEventKind::NewGame)
        NewGame(event.Count); // the high score the game starts against
    else
        return;
    Changed();
}

// Replaces the whole result, a former refusal of the name included. HighScore stays as the game's
// start left it, because NewBest() compares the score with it.
void TGameNotices::GameEnded(TGameEnd cause, int score, int rank, TGameMode mode, int timeMs) {
    Ended = true;
    Cause = cause;
    Mode = mode;
    TimeMs = timeMs;
    Score = score;
    Rank = rank;
    Declined = false;
}

// Ranks count from 0: with "1st,2nd,3rd" rank 2 gives "3rd", and rank 3, beyond the list, gives
// "4". A negative rank must not get here; RankText and BestText sort it out.
QString TGameNotices::Ordinal(int rank) const {
    const QStringList ordinals = Texts[ntOrdinals].split(QLatin1Char(','));
    return rank < ordinals.size() ? ordinals[rank].trimmed() : QString::number(rank + 1);
}

QString TGameNotices::Filled(const QString& text, const QString& value) {
    // A text without its place holder would repeat itself; the value goes in front then.
    return text.contains(QLatin1String("%1")) ? QString(text).replace(QLatin1String("%1"), value)
                                              : value + QLatin1Char(' ') + text;
}

QString TGameNotices::RankText(int rank) const {
    return rank < 0 ? QString() : Filled(Texts[ntRank], Ordinal(rank));
}

QString TGameNotices::BestText(int rank) const {
    return rank < 0 ? QString() : Filled(Texts[ntBest], Ordinal(rank));
}

// The order of the branches is the precedence: brief text, result, hint, pause. With none of them
// the notice has no lines.
TNotice TGameNotices::Notice() const {
    TNotice n;
    n.Heading = 1;
    if (!Brief.isEmpty()) {
        // Over everything, for a moment only: what it covers comes back after it.
        n.Lines << Brief;
    } else if (Ended && Mode == TGameMode::Sprint && Cause == TGameEnd::Finished) {
        // "Sprint finished: 1:23.45, 2nd best"
        QString title = Filled(Texts[ntSprintFinished], ClockText(TimeMs));
        if (!Declined && Rank >= 0)
            title += QStringLiteral(", ") + BestText(Rank);
        n.Lines << title;
        if (Declined)
            n.Lines << Texts[ntNotEntered];
        n.Lines << Texts[ntNewGame];
    } else if (Ended) {
        // A sprint that ended before its finish lands here too and shows its score instead of a
        // time.
        n.Lines << Texts[Mode == TGameMode::Ultra ? ntUltraFinished : ntGameOver]
                << QString(Texts[ntScore]).replace(QLatin1String("%1"), QString::number(Score));
        switch (Cause) {
        case TGameEnd::NoRoom:
            n.Lines << Texts[ntNoRoom];
            break;
        case TGameEnd::Crushed:
            n.Lines << Texts[ntCrushed];
            break;
        case TGameEnd::NoAir:
            n.Lines << Texts[ntNoAir];
            break;
        // These causes add no line of their own.
        case TGameEnd::Stopped:
        case TGameEnd::Finished:
        case TGameEnd::TimeUp:
            break;
        }
        // A new best takes the place of the rank line, but a declined entry is mentioned beside
        // it.
        if (NewBest())
            n.Lines << Texts[ntNewBest];
        if (Declined)
            n.Lines << Texts[ntNotEntered];
        else if (!NewBest() && Rank >= 0)
            n.Lines << RankText(Rank);
        n.Lines << Texts[ntNewGame];
    } else if (Hint) {
        n.Heading = 0;
        n.Lines << Texts[ntHintKeys] << Texts[ntHintDrop] << Texts[ntHintStart];
    } else if (Paused) {
        n.Lines << Texts[ntPaused] << Texts[ntResume];
    } else {
        n.Heading = 0;
    }
    return n;
}
