// Start-up and the end of a game's high score: settings, command line, theme, language.
#include "shell/MainUnit.h"

#include "platform/Random.h"
#include "shell/BootFile.h"
#include "shell/StartFiles.h"

#include <QAction>
#include <QMenu>

void TMainForm::FormCreate(const QStringList& arguments) {
    Applier.BuildStyleMenu([this](const QString& name) { StyleClick(name); });

    const TBootSettings boot = ReadBootFile();
    for (int t = 0; t < GameTypeCount; ++t)
        Game.HighScoreA[t] = boot.HighScoreA[t];
    W.ToolsMI->menuAction()->setVisible(boot.Tools);

    const TStartArgs startArgs = StartArguments(arguments);
    const TStartFiles files = ChooseStartFiles(startArgs, boot, BootFolder(), DataPath());
    // Set before the loads, since both loaders store a file name in the settings only when it
    // differs from the one remembered here.
    LoadedFile = files.LoadedFile;
    LangFile = files.LangFile;

    // Seeding has to come before LoadIniFile, which ends by starting the first game.
    Randomize();
    if (startArgs.Seed)
        Game.SetSeed(*startArgs.Seed);
    else
        Game.SeedFromClock();
    LoadIniFile(files.Theme);
    // Comes after the theme so that the language's texts replace the captions the theme loaded.
    LoadLangFile(files.Language);
    setAcceptDrops(true);
}

void TMainForm::SaveBootFile() {
    SaveHighScore(Game.GameType, Game.HighScore, Game.OldScore);
}
