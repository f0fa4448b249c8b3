// Start-up and the end of a game's high score: settings, command line, theme, language.
#include "shell/screen/ShownNote.h"
#include "shell/screen/ShownWindow.h"
#include "shell/window/MainUnit.h"

#include "platform/Random.h"
#include "shell/settings/BootFile.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/settings/StartFiles.h"
#include "shell/texts/ShellTexts.h"
#include "shell/themes/ThemeInstall.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

void TMainForm::FormCreate(const QStringList& arguments) {
    Applier.BuildStyleMenu([this](const QString& name) { StyleClick(name); });

    // Not modal: the game goes on, and nothing waits for the player's answer.
    SetBootReadFailureNotifier([window = QPointer<TMainForm>(this)](const QString& path) {
        if (!window)
            return;
        ShowNote(
            *window,
            ShellText("MessageBoxes", "SettingsUnreadable").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Warning);
    });

    const TBootSettings boot = ReadBootFile();
    for (int t = 0; t < GameTypeCount; ++t)
        Game.HighScoreA[t] = boot.HighScoreA[t];
    W.ToolsMI->menuAction()->setVisible(boot.Tools);
    UseGameKeys(Input, *W.StartMI, StartPlayer.Keys);
    Input.SetHandling(StartPlayer.Handling);
    W.LandingShadowMI->setChecked(StartPlayer.LandingShadow);
    View.SetLandingShadow(StartPlayer.LandingShadow);

    const TStartArgs startArgs = StartArguments(arguments);
    const TStartFiles files = ChooseStartFiles(startArgs, boot, BootFolder(), DataPath());
    LoadedFile = files.LoadedFile;
    LangFile = files.LangFile;

    Randomize();
    if (startArgs.Seed) {
        // The same seed gives the same look as well: the theme's random colour fields and
        // its background picture are drawn from it too.
        RandSeed(*startArgs.Seed);
        Game.SetSeed(*startArgs.Seed);
    } else
        Game.SeedFromClock();
    LoadIniFile(files.Theme);
    LoadLangFile(files.Language);
    setAcceptDrops(true);
    // A theme package on the command line (a file manager opening one) is installed once the
    // window shows, with the player's theme in the window meanwhile.
    if (IsThemePackageFile(startArgs.Theme))
        QTimer::singleShot(0, this, [this, file = startArgs.Theme] { OpenThemePackage(file); });
    if (!startArgs.Replay.isEmpty())
        ReplayMenu->Open(startArgs.Replay);
}

void TMainForm::SaveBootFile() {
    if (Watch && Watch->LeavesOut())
        return; // a watched game's score is no high score of the player's
    SaveHighScore(Game.GameType, Game.HighScore, Game.OldScore);
}
