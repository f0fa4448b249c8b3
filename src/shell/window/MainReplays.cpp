// The replays wired to the window: every game recorded and each finished one kept, watched
// with the bar over the field; the menu items, opening and saving are the replay items'.
#include "platform/TextTable.h"
#include "shell/play/ReplayItems.h"
#include "shell/play/ReplayShelf.h"
#include "shell/window/MainUnit.h"

void TMainForm::WireReplays() {
    Replays = std::make_unique<TReplayKeeper>(
        Game, [] { return ReplayFolder(true); }, [this] { return StartPlayer.ReplayLimit; });
    Replays->Recorder().PlayerName = [this] { return Results->PlayerName().toStdString(); };
    Watch = std::make_unique<TReplayWatch>(Game);
    Replays->Recorder().BeforeNewGame = [this] { Watch->PlayerBegins(); };
    Results->LeftOut = [this] { return Watch->LeavesOut(); };
    Recorder->LeftOut = [this] { return Watch->LeavesOut(); };
    // The game's row names its replay when the keeper kept it (the row is written after the
    // step that ended the game, when the replay is finished).
    Recorder->ReplayFile = [this] { return Replays->KeptFile(); };
    ReplayBar = new TReplayBar(*Watch, *this);
    Watch->OnChange = [this] {
        ReplayBar->Update();
        if (Watch->Active() && ReplayBar->isHidden())
            ReplayBar->Place(QRect(Look.FieldLeft, Look.FieldTop, Look.FieldWidth, 0));
        if (ReplayMenu)
            ReplayMenu->WatchChanged();
        View.ShowColours(Game.LastColor); // a replay's colours in any theme
        Skin.ShowStatistics();
        NoticeShow.Update();
    };
    Watch->OnQuiet = [this, soundWasOn = false](bool quiet) mutable {
        if (quiet)
            soundWasOn = Sounds.IsOn();
        Sounds.SetOn(!quiet && soundWasOn);
    };
    Watch->OnChallengeEnded = [this](int score, int replayScore) {
        ReplayMenu->ChallengeEnded(score, replayScore);
    };
    Drop.OnReplay = [this](const QString& file) { ReplayMenu->Open(file); };

    ReplayMenu = std::make_unique<TReplayItems>(*this, *W.StakkaPM, W.HelpMI, Desktop, *Replays,
                                                *Watch); // before Help, after the tools
    connect(&TTexts::Current(), &TTexts::Changed, this, [this] {
        ReplayMenu->ApplyTexts();
        ReplayBar->ApplyTexts();
    });
    ReplayBar->ApplyTexts();
    Items->BeforeShow = [this](TScoreWindow& scores) { ReplayMenu->OfferIn(scores); };
}
