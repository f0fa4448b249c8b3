// The options for seeing and following the game, and what a screen reader learns of it, wired
// to the window.
#include "shell/window/MainUnit.h"

#include <QMenu>

void TMainForm::WireAccess() {
    // After the Language submenu: the items before it keep their places.
    Access = std::make_unique<TAccessMenu>(*W.StakkaPM, W.ToolsMI->menuAction(), View, Game);
    Access->Apply(StartPlayer.Access);
    Access->OnTextSize = [this] { NoticeShow.Update(); };
    Spoken = std::make_unique<TPlayAccess>(*this, Game, Look);
}
