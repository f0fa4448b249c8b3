#include "shell/play/GameNotices.h"

#include "game/Game.h"

TGameNotices::TGameNotices() {
    BriefTimer.OnTimer = [this] {
        BriefTimer.SetEnabled(false);
        Brief.clear();
        Changed();
    };
}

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

void TGameNotices::GameEnded(TGameEnd cause, int score, int rank) {
    Ended = true;
    Cause = cause;
    Score = score;
    Rank = rank;
    Declined = false;
}

QString TGameNotices::RankText(int rank) const {
    if (rank < 0)
        return {};
    const QStringList ordinals = Texts[ntOrdinals].split(QLatin1Char(','));
    const QString place =
        rank < ordinals.size() ? ordinals[rank].trimmed() : QString::number(rank + 1);
    // A text without its place holder would repeat itself; the place goes in front then.
    const QString& text = Texts[ntRank];
    return text.contains(QLatin1String("%1")) ? QString(text).replace(QLatin1String("%1"), place)
                                              : place + QLatin1Char(' ') + text;
}

TNotice TGameNotices::Notice() const {
    TNotice n;
    n.Heading = 1;
    if (!Brief.isEmpty()) {
        // Over everything, for a moment only: what it covers comes back after it.
        n.Lines << Brief;
    } else if (Ended) {
        n.Lines << Texts[ntGameOver]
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
        case TGameEnd::Stopped:
        case TGameEnd::Finished:
        case TGameEnd::TimeUp:
            break;
        }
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
