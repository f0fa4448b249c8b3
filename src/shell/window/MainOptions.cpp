// The player's settings on the window: the landing shadow, the game keys and their handling.
#include "shell/screen/ShownWindow.h"
#include "shell/window/MainUnit.h"

#include "shell/input/KeysDialog.h"
#include "shell/settings/PlayerSettings.h"

#include <QAction>

void TMainForm::LandingShadowMIClick() {
    // The new state is taken from the view, not from the item's tick, which Qt may already have
    // flipped on the click.
    const bool on = !View.LandingShadow();
    W.LandingShadowMI->setChecked(on);
    View.SetLandingShadow(on);
    StoreLandingShadow(on);
}

void TMainForm::KeysMIClick() {
    TKeysDialog dialog(Input.Keys(), DialogOwner(*this), Input.Handling());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Handling is settled before the keys, because unchanged keys end the method early. Each part
    // is applied and stored only when it differs, so accepting an untouched dialog writes nothing.
    if (dialog.Handling() != Input.Handling()) {
        Input.SetHandling(dialog.Handling());
        StoreHandling(dialog.Handling());
    }
    if (dialog.Keys() == Input.Keys())
        return;
    UseGameKeys(Input, *W.StartMI, dialog.Keys());
    StoreKeys(dialog.Keys());
}
