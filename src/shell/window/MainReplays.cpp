// The replays wired to the window: every game recorded and each finished one kept.
#include "shell/play/ReplayShelf.h"
#include "shell/window/MainUnit.h"

void TMainForm::WireReplays() {
    Replays = std::make_unique<TReplayKeeper>(
        Game, [] { return ReplayFolder(true); }, [this] { return StartPlayer.ReplayLimit; });
    Replays->Recorder().PlayerName = [this] { return Results->PlayerName().toStdString(); };
}
