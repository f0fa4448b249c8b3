/*
 * Adds the score table and sound items to the popup menu and carries them out. The constructor
 * makes the actions with fixed texts, which ApplyTheme replaces with the theme's; it also hands
 * the notices their texts and loads the sounds. Switching the sound changes the sound object
 * first, and the menu mark, the stored setting and the notice then follow its state.
 */
#include "shell/play/PlayItems.h"

#include "game/Game.h"
#include "shell/play/GameNotices.h"
#include "shell/play/GameSounds.h"
#include "shell/play/PlayResults.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/settings/StartFiles.h"
#include "theme/ThemeValues.h"

#include <QAction>
#include <QMenu>

TPlayItems::TPlayItems(QWidget& window, QMenu& menu, QAction* before, const TGame& game,
                       const TPlayResults& results, TGameSounds& sounds, TGameNotices& notices,
                       const TThemeValues& theme, const QString& themeFolder)
    : Window(window), Game(game), Results(results), Sounds(sounds), Notices(notices), Theme(theme),
      ThemeFolder(themeFolder) {
    ScoresMI = new QAction(QStringLiteral("Best scores"), &window);
    ScoresMI->setObjectName(QStringLiteral("ScoresMI"));
    ScoresMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    SoundMI = new QAction(QStringLiteral("Sound"), &window);
    SoundMI->setObjectName(QStringLiteral("SoundMI"));
    SoundMI->setCheckable(true);
    SoundMI->setChecked(Sounds.IsOn());
    SoundMI->setShortcut(QKeySequence(Qt::Key_M));
    menu.insertActions(before, {ScoresMI, SoundMI});
    // The shortcuts work while the menu is closed.
    for (QAction* a : {ScoresMI, SoundMI}) {
        window.addAction(a);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(ScoresMI, &QAction::triggered, &window, [this] { ShowScores(); });
    QObject::connect(SoundMI, &QAction::triggered, &window, [this] { SwitchSound(); });
}

void TPlayItems::ApplyTheme() {
    Notices.SetTexts(Theme.Notices);
    ScoresMI->setText(Theme.Notices[ntScores]);
    SoundMI->setText(Theme.Notices[ntSound]);
    LoadSounds();
}

void TPlayItems::LoadSounds() {
    Sounds.LoadTheme(Theme.Sounds, ThemeFolder, DataPath()); // sound files are read whole
}

void TPlayItems::ShowScores() {
    // The window deletes itself when closed and the QPointer then turns null, so the next call
    // makes a new one; while it is open the same window is filled again.
    if (!ScoreWindow) {
        ScoreWindow = new TScoreWindow(Theme.Notices, DialogOwner(Window));
        ScoreWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (BeforeShow)
        BeforeShow(*ScoreWindow);
    // The last entry's type is -1 until this run has stored one; the page is then that of the
    // current game type and no rank is marked. After an entry on page 2 the table opens on page 2
    // with its rank and mode, even if the game type is now 0.
    const int page = Results.LastEntryType() >= 0 ? Results.LastEntryType() : Game.GameType;
    const bool entered = page == Results.LastEntryType();
    ScoreWindow->ShowTable(ReadScoreTable(ScoreFile()), page,
                           entered ? Results.LastEntryRank() : -1,
                           entered ? Results.LastEntryMode() : Game.Mode());
    ScoreWindow->show();
    ScoreWindow->raise();
}

void TPlayItems::SwitchSound() {
    Sounds.SetOn(!Sounds.IsOn());
    // Choosing the item has already flipped its mark; this sets it to the real state. setChecked
    // does not emit triggered, so SwitchSound is not entered again.
    SoundMI->setChecked(Sounds.IsOn());
    StoreSound(Sounds.IsOn());
    LoadSounds();
    Notices.SoundSwitched(Sounds.IsOn());
    Notices.Changed();
}
