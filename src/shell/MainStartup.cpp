// Start-up and the end of a game's high score: settings, command line, theme, language.
#include "shell/MainUnit.h"

#include "platform/Random.h"
#include "shell/BootFile.h"
#include "shell/StartFiles.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>

void TMainForm::FormCreate(const QStringList& arguments) {
    BuildStyleMenu();

    // Not modal: the game goes on, and nothing waits for the player's answer.
    SetBootReadFailureNotifier([window = QPointer<TMainForm>(this)](const QString& path) {
        if (!window)
            return;
        auto* box = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Stakkato"),
            QStringLiteral("The settings file %1 could not be read. Your settings will not be "
                           "saved this time.")
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Ok, window);
        box->setTextFormat(Qt::PlainText); // the path may hold anything
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });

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
