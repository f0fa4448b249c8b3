/*
 * Builds the window's parts in one object, so that they can hold references to each other. The
 * play items and the mode menu are made later by the window, and StartSoundAndPads adds sound and
 * gamepads. ApplyPlayTheme then passes a new theme or language on to the parts that show it.
 */
#include "shell/window/MainPieces.h"

#include "shell/input/GamepadInput.h"
#include "shell/screen/ShownWindow.h"

// Members are built in the order the header declares them, whatever this list says. Desktop comes
// after Editor there, so the font callback may run only once construction is over.
TMainPieces::TMainPieces(QWidget& window, TGameHost& host)
    : Game(host), W(CreateMainWidgets(window)), View(Game.View(), Look, window, *W.ImageBG),
      Input(Game, window,
            [this] {
                return QRect(Look.FieldLeft, Look.FieldTop, Look.FieldWidth, Look.FieldHeight);
            }),
      Mouse(window), Applier(W, window), Stats(window, *W.ImageBG, W.Values),
      Skin({window, Game, Look, Theme, W, View, Applier, Stats}, TSkinSeen::OnScreen), Menus(W),
      Editor(
          window, [this] { return QSize(Look.ClientWidthS, Look.ClientHeightS); },
          [this, &window](const QFont& initial) {
              return Desktop->AskFont(DialogOwner(window), initial);
          }),
      Drop(window), Files(W, window, Desktop, ExePath),
      NoticeShow(window, Theme, Notices, View, Applier, Access, Spoken) {}

// Defined here because the header only declares TGamepadInput, and deleting it through its
// unique_ptr needs the full type.
TMainPieces::~TMainPieces() = default;

// The callback in the result keeps this object's address, so the result must not outlive it.
TThemeSource TMainPieces::ShownTheme() const {
    return {Skin.CurrentTheme(LoadedFile, PicturesPath),
            {PicturesPath, IniPath, ExePath},
            [this](TMemIniFile& ini) { Applier.SavePM(ini); }};
}

// May be called again: an existing sound player or gamepad input is kept, and missing gamepads are
// tried anew.
void TMainPieces::StartSoundAndPads(QWidget& window) {
    if (!Sounds.HasPlayer()) {
        std::unique_ptr<TSoundPlayer> effects = MakeEffectPlayer();
        effects->SetVolume(StartPlayer.Volume);
        Sounds.SetPlayer(std::move(effects)); // loads the theme's sounds
    }
    Sounds.PlayAfterFramesOf(ShownWindow(window));
    if (!Pads)
        Pads = TGamepadInput::Create(Input); // none: the game is played without
}

// Items and Modes must exist before the first call; only Recorder may still be missing.
void TMainPieces::ApplyPlayTheme() {
    Items->ApplyTheme();
    Modes->SetTexts(Theme.Notices);
    if (Recorder)
        Recorder->SetTheme(IniPath);
    NoticeShow.Update();
}
