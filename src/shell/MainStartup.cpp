// Start-up and the end of a game's high score: settings, command line, theme, language.
#include "shell/MainUnit.h"

#include "platform/Random.h"
#include "shell/BootFile.h"
#include "shell/StartFiles.h"

void TMainForm::FormCreate(const QStringList& arguments) {
    BuildStyleMenu();

    const TBootSettings boot = ReadBootFile();
    for (int t = 0; t < 3; ++t)
        Game.HighScoreA[t] = boot.HighScoreA[t];
    ToolsMI->menuAction()->setVisible(boot.Tools);

    const TStartFiles files =
        ChooseStartFiles(StartArguments(arguments), boot, BootFolder(), DataPath());
    LoadedFile = files.LoadedFile;
    LangFile = files.LangFile;

    Randomize();
    LoadIniFile(files.Theme);
    LoadLangFile(files.Language);
    setAcceptDrops(true);
}

void TMainForm::SaveBootFile() {
    SaveHighScore(Game.GameType, Game.HighScore, Game.OldScore);
}
