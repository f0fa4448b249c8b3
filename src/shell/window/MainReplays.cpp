// The replays wired to the window: every game recorded and each finished one kept; watching
// one with the bar over the field, from the menu, the command line, a drop or the score table;
// saving one; and playing a replay's game.
#include "platform/TextTable.h"
#include "shell/play/ReplayFile.h"
#include "shell/play/ReplayShelf.h"
#include "shell/screen/ShownWindow.h"
#include "shell/texts/ShellTexts.h"
#include "shell/window/MainUnit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace {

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

// A note that waits for no answer; its text is shown as plain text.
void Tell(QWidget& window, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Stakkato"), text,
                                QMessageBox::Ok, DialogOwner(window));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

void TMainForm::WireReplays() {
    Replays = std::make_unique<TReplayKeeper>(
        Game, [] { return ReplayFolder(true); }, [this] { return StartPlayer.ReplayLimit; });
    Replays->Recorder().PlayerName = [this] { return Results->PlayerName().toStdString(); };
    Watch = std::make_unique<TReplayWatch>(Game);
    Replays->Recorder().BeforeNewGame = [this] { Watch->PlayerBegins(); };
    Results->LeftOut = [this] { return Watch->LeavesOut(); };
    ReplayBar = new TReplayBar(*Watch, *this);
    Watch->OnChange = [this] {
        ReplayBar->Update();
        if (Watch->Active() && ReplayBar->isHidden())
            ReplayBar->Place(QRect(Look.FieldLeft, Look.FieldTop, Look.FieldWidth, 0));
        ChallengeMI->setEnabled(Watch->Active());
        View.ShowColours(Game.LastColor); // a replay's colours in any theme
        Skin.ShowStatistics();
        UpdateNotice();
    };
    Watch->OnQuiet = [this, soundWasOn = false](bool quiet) mutable {
        if (quiet)
            soundWasOn = Sounds.IsOn();
        Sounds.SetOn(!quiet && soundWasOn);
    };
    Watch->OnChallengeEnded = [this](int score, int replayScore) {
        Tell(*this, ShellText("Replays", "Challenge").arg(score).arg(replayScore));
    };
    Drop.OnReplay = [this](const QString& file) { OpenReplay(file); };

    // In the popup menu before Help (after the theme, language and tool items).
    WatchReplayMI = new QAction(this);
    WatchReplayMI->setObjectName(QStringLiteral("WatchReplayMI"));
    SaveReplayMI = new QAction(this);
    SaveReplayMI->setObjectName(QStringLiteral("SaveReplayMI"));
    ChallengeMI = new QAction(this);
    ChallengeMI->setObjectName(QStringLiteral("ChallengeMI"));
    const auto applyTexts = [this] {
        WatchReplayMI->setText(ShellText("Replays", "WatchMI"));
        SaveReplayMI->setText(ShellText("Replays", "SaveMI"));
        ChallengeMI->setText(ShellText("Replays", "ChallengeMI"));
        ReplayBar->ApplyTexts();
    };
    applyTexts();
    connect(&TTexts::Current(), &TTexts::Changed, this, applyTexts);
    ChallengeMI->setEnabled(false);
    W.StakkaPM->insertActions(W.HelpMI, {WatchReplayMI, SaveReplayMI, ChallengeMI});
    connect(W.StakkaPM, &QMenu::aboutToShow, this, [this] {
        SaveReplayMI->setEnabled(Watch->Active() || Replays->LastGame().has_value());
    });
    connect(WatchReplayMI, &QAction::triggered, this, [this] {
        const QString file = Desktop->AskReplayFile(DialogOwner(*this), ReplayFolder(true),
                                                    ShellText("Replays", "OpenTitle"),
                                                    ShellText("Replays", "Filter"), false);
        if (!file.isEmpty())
            OpenReplay(file);
    });
    connect(SaveReplayMI, &QAction::triggered, this, [this] {
        const std::optional<TReplay>& last = Replays->LastGame();
        if (Watch->Active())
            SaveReplayAs(Watch->Replay());
        else if (last)
            SaveReplayAs(*last);
    });
    connect(ChallengeMI, &QAction::triggered, this, [this] {
        if (Watch->Active())
            Watch->Challenge(TReplay(Watch->Replay()));
    });
}

void TMainForm::OpenReplay(const QString& file) {
    const TReplayRead read = ReadReplayFile(file);
    if (!read.Replay) {
        Tell(*this,
             ShellText("Replays", "Refused")
                 .arg(QDir::toNativeSeparators(file), ShellText("Replays", ReasonKey(read.Error))));
        return;
    }
    Watch->Start(*read.Replay);
}

void TMainForm::SaveReplayAs(const TReplay& replay) {
    const QString file = Desktop->AskReplayFile(
        DialogOwner(*this), QDir::homePath() + QLatin1Char('/') + ReplayFileBase(replay),
        ShellText("Replays", "SaveTitle"), ShellText("Replays", "Filter"), true);
    if (!file.isEmpty() && !WriteReplayFile(file, replay))
        Tell(*this, ShellText("Replays", "NotSaved").arg(QDir::toNativeSeparators(file)));
}

void TMainForm::FindScoreReplays() {
    const QList<TShelvedReplay> kept = TReplayShelf(ReplayFolder(false)).Replays();
    ScoreWindow->ReplayOf = [kept](const TScoreEntry& entry) { return EntryReplay(kept, entry); };
    ScoreWindow->OnWatch = [this](const QString& file) {
        if (ScoreWindow)
            ScoreWindow->close();
        OpenReplay(file);
    };
    ScoreWindow->OnSaveReplay = [this](const QString& file) {
        const TReplayRead read = ReadReplayFile(file);
        if (read.Replay)
            SaveReplayAs(*read.Replay);
    };
}

void TMainForm::EndWatchForNewGame(std::optional<TGameAction> action) {
    if (action == TGameAction::NewGame && Watch && Watch->Active())
        Watch->Stop();
}
