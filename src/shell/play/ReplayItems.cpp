/*
 * Ties three menu actions and the score window's callbacks to the file dialog, the replay file
 * code and the watch. A file chosen to be watched goes through Open, which starts the watch or
 * shows a note with the reason; both ways of saving end in SaveAs. What the menu offers depends on
 * Watch.Active(): one action is updated by WatchChanged, another as the menu opens. The lambdas
 * capture this object and are tied to the window, so it must live as long as they can be called.
 */
#include "shell/play/ReplayItems.h"

#include "shell/desktop/DesktopHost.h"
#include "shell/play/ReplayFile.h"
#include "shell/play/ReplayKeeper.h"
#include "shell/play/ReplayShelf.h"
#include "shell/play/ReplayWatch.h"
#include "shell/play/ScoreWindow.h"
#include "shell/screen/ShownNote.h"
#include "shell/screen/ShownWindow.h"
#include "shell/texts/ShellTexts.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// There is no default case, so a compiler that checks enum switches can point out a new reason
// without a key; until it has one, it falls through to "Unreadable".
const char* ReasonKey(TReplayError error) {
    switch (error) {
    case TReplayError::NotAReplay:
        return "NotAReplay";
    case TReplayError::Newer:
        return "Newer";
    case TReplayError::TooLarge:
        return "TooLarge";
    case TReplayError::Truncated:
        return "Truncated";
    case TReplayError::Damaged:
        return "Damaged";
    case TReplayError::BadStart:
        return "BadStart";
    case TReplayError::BadInput:
        return "BadInput";
    case TReplayError::None:
    case TReplayError::Unreadable:
        break;
    }
    return "Unreadable";
}

} // namespace

TReplayItems::TReplayItems(QWidget& window, QMenu& menu, QAction* before,
                           const std::unique_ptr<TDesktopHost>& desktop, TReplayKeeper& replays,
                           TReplayWatch& watch)
    : Window(window), Desktop(desktop), Replays(replays), Watch(watch) {
    // The window is the parent of the actions and deletes them, so they are not deleted here.
    WatchReplayMI = new QAction(&window);
    WatchReplayMI->setObjectName(QStringLiteral("WatchReplayMI"));
    SaveReplayMI = new QAction(&window);
    SaveReplayMI->setObjectName(QStringLiteral("SaveReplayMI"));
    ChallengeMI = new QAction(&window);
    ChallengeMI->setObjectName(QStringLiteral("ChallengeMI"));
    ApplyTexts();
    ChallengeMI->setEnabled(false);
    menu.insertActions(before, {WatchReplayMI, SaveReplayMI, ChallengeMI});
    // LastGame() can change without this object being told, so the state is worked out each time
    // the menu is about to show.
    QObject::connect(&menu, &QMenu::aboutToShow, &window, [this] {
        SaveReplayMI->setEnabled(Watch.Active() || Replays.LastGame().has_value());
    });
    QObject::connect(WatchReplayMI, &QAction::triggered, &window, [this] {
        const QString file = Desktop->AskReplayFile(DialogOwner(Window), ReplayFolder(true),
                                                    ShellText("Replays", "OpenTitle"),
                                                    ShellText("Replays", "Filter"), false);
        if (!file.isEmpty())
            Open(file);
    });
    QObject::connect(SaveReplayMI, &QAction::triggered, &window, [this] {
        // A replay being watched goes before the last finished game; with neither, nothing is
        // asked.
        const std::optional<TReplay>& last = Replays.LastGame();
        if (Watch.Active())
            SaveAs(Watch.Replay());
        else if (last)
            SaveAs(*last);
    });
    QObject::connect(ChallengeMI, &QAction::triggered, &window, [this] {
        // Challenge gets a copy, so its argument stays valid even if the watch drops the replay it
        // holds.
        if (Watch.Active())
            Watch.Challenge(TReplay(Watch.Replay()));
    });
}

void TReplayItems::ApplyTexts() {
    WatchReplayMI->setText(ShellText("Replays", "WatchMI"));
    SaveReplayMI->setText(ShellText("Replays", "SaveMI"));
    ChallengeMI->setText(ShellText("Replays", "ChallengeMI"));
}

void TReplayItems::ChallengeEnded(int score, int replayScore) {
    ShowNote(Window, ShellText("Replays", "Challenge").arg(score).arg(replayScore));
}

void TReplayItems::WatchChanged() {
    ChallengeMI->setEnabled(Watch.Active());
}

void TReplayItems::Open(const QString& file) {
    const TReplayRead read = ReadReplayFile(file);
    if (!read.Replay) {
        // Both strings go in with one arg call: in chained calls a "%2" inside the file name would
        // be taken for a place to fill.
        ShowNote(Window, ShellText("Replays", "Refused")
                             .arg(QDir::toNativeSeparators(file),
                                  ShellText("Replays", ReasonKey(read.Error))));
        return;
    }
    Watch.Start(*read.Replay);
}

void TReplayItems::SaveAs(const TReplay& replay) {
    const QString file = Desktop->AskReplayFile(
        DialogOwner(Window), QDir::homePath() + QLatin1Char('/') + ReplayFileBase(replay),
        ShellText("Replays", "SaveTitle"), ShellText("Replays", "Filter"), true);
    // An empty name means no file was chosen, and it ends here without a note; only a failed write
    // is told.
    if (!file.isEmpty() && !WriteReplayFile(file, replay))
        ShowNote(Window, ShellText("Replays", "NotSaved").arg(QDir::toNativeSeparators(file)));
}

void TReplayItems::OfferIn(TScoreWindow& scores) {
    // The shelf is read once and the list captured by value, so looking up an entry reads no
    // files. A game kept later is not found until OfferIn runs again.
    const QList<TShelvedReplay> kept = TReplayShelf(ReplayFolder(false)).Replays();
    scores.ReplayOf = [kept](const TScoreEntry& entry) { return EntryReplay(kept, entry); };
    // The callback may outlast the score window, hence the QPointer, which turns null when the
    // window is destroyed.
    scores.OnWatch = [this, window = QPointer<TScoreWindow>(&scores)](const QString& file) {
        if (window)
            window->close();
        Open(file);
    };
    scores.OnSaveReplay = [this](const QString& file) {
        const TReplayRead read = ReadReplayFile(file);
        if (read.Replay)
            SaveAs(*read.Replay);
    };
}

void TReplayItems::EndForNewGame(std::optional<TGameAction> action) {
    // An empty optional equals no action, so it leaves the watch alone.
    if (action == TGameAction::NewGame && Watch.Active())
        Watch.Stop();
}
