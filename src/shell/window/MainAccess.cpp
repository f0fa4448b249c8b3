// The options for seeing and following the game, wired to the window.
#include "shell/window/MainUnit.h"

#include <QMenu>

void TMainForm::WireAccess() {
    Access = std::make_unique<TAccessMenu>(*W.StakkaPM, W.StyleMI->menuAction(), View, Game);
    Access->Apply(StartPlayer.Access);
    Access->OnTextSize = [this] { UpdateNotice(); };
}
