// The notices over the field, the score table, the sounds, and the hold of the game while a
// menu or a dialog of ours is open: all of them listen to what the engine reports.
#include "platform/Widgets.h"
#include "shell/play/ScoreWindow.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/settings/StartFiles.h"
#include "shell/skin/NoticeFloor.h"
#include "shell/skin/SkinnedButton.h"
#include "shell/window/MainUnit.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>

namespace {

// The name dialog: not modal for the program (the window stays drawn), and the answer comes
// back through `done` whether the player confirms or closes it.
void AskWithDialog(QWidget* window, const QString& title, const QString& prompt,
                   const QString& suggested, std::function<void(const QString&)> done) {
    auto* dialog = new QInputDialog(window);
    dialog->setObjectName(QStringLiteral("NameDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(suggested);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, suggested, done](int result) {
        done(result == QDialog::Accepted ? dialog->textValue() : suggested);
    });
    dialog->open();
}

} // namespace

void TMainForm::WireNotices() {
    const TPlayerSettings& player = StartPlayer;
    PlayerName = player.Name.isEmpty() ? DefaultPlayerName() : CleanPlayerName(player.Name);
    FSoundOn = player.Sound;
    Sound = MakeEffectPlayer();
    Sound->SetVolume(player.Volume);
    AskName = [this](const QString& suggested, std::function<void(const QString&)> done) {
        AskWithDialog(DialogOwner(), Theme.Notices[ntScores], Theme.Notices[ntNamePrompt],
                      suggested, std::move(done));
    };

    // After Pause in the menu, before its separator and the window's own items.
    QAction* before = W.StakkaPM->actions().value(2);
    ScoresMI = new QAction(QStringLiteral("Best scores"), this);
    ScoresMI->setObjectName(QStringLiteral("ScoresMI"));
    ScoresMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    SoundMI = new QAction(QStringLiteral("Sound"), this);
    SoundMI->setObjectName(QStringLiteral("SoundMI"));
    SoundMI->setCheckable(true);
    SoundMI->setChecked(FSoundOn);
    SoundMI->setShortcut(QKeySequence(Qt::Key_M));
    W.StakkaPM->insertActions(before, {ScoresMI, SoundMI});
    FNotices.OnChanged = [this] { UpdateNotice(); };
    for (QAction* a : {ScoresMI, SoundMI}) {
        addAction(a);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(ScoresMI, &QAction::triggered, this, [this] { ScoresMIClick(); });
    connect(SoundMI, &QAction::triggered, this, [this] { SoundMIClick(); });

    connect(W.StakkaPM, &QMenu::aboutToShow, this, [this] { SetHold(HoldMenu, true); });
    connect(W.StakkaPM, &QMenu::aboutToHide, this, [this] { SetHold(HoldMenu, false); });
    qApp->installEventFilter(this);
}

void TMainForm::ApplyNoticeTheme() {
    FNotices.SetTexts(Theme.Notices);
    ScoresMI->setText(Theme.Notices[ntScores]);
    SoundMI->setText(Theme.Notices[ntSound]);
    LoadSounds();
    UpdateNotice();
}

void TMainForm::SetSoundPlayer(std::unique_ptr<TSoundPlayer> player) {
    Sound = std::move(player);
    LoadSounds();
}

void TMainForm::LoadSounds() {
    // Sound files are read whole: with the sound off none is read, and turning it on loads
    // the theme's sounds of that moment.
    if (FSoundOn && Sound)
        Sound->Load(SoundFiles(Theme.Sounds, IniPath, DataPath()));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == ShownScaleChangedEvent())
        UpdateNotice(); // the smallest text that reads on screen changed
    // Any dialog of ours on screen holds the game; only showing and hiding are looked at.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
        qobject_cast<QDialog*>(watched)) {
        bool open = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible() &&
                !(event->type() == QEvent::Hide && w == watched))
                open = true;
        SetHold(HoldDialog, open);
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::SetHold(THold hold, bool on) {
    const bool wasHeld = Holds != 0;
    Holds = on ? Holds | hold : Holds & ~hold;
    if ((Holds != 0) != wasHeld) {
        // The same steps as the rules' own deactivation: the running state is kept and
        // restored when the last hold goes.
        Game.WMNCActivate(Holds == 0);
        UpdateNotice();
    }
}

void TMainForm::UpdateNotice() {
    const bool paused = FPaused;
    FNotices.SetPaused(paused);
    // Only a change of the pause moves the button: it may be held down by the mouse right now,
    // and releasing it must still click it.
    if (TSpeedButton* pause = W.Buttons[PauseB]; pause && paused != FPauseShown) {
        FPauseShown = paused;
        pause->setDown(paused);
        if (QWidget* skin = Applier.Skins()[PauseB])
            skin->update(); // a picture button draws the state of the button it stands for
    }
    View.SetNotice(FNotices.Notice(), Theme.Messages, NoticeFloorPixels(Theme, ShownScale(*this)));
}

void TMainForm::ShowFirstStartHint() {
    FNotices.ShowFirstStartHint();
    Game.WaitForKey(); // the first figure stays while the player reads that any key starts
    UpdateNotice();
}

void TMainForm::PlaySound(TSoundKind kind) {
    if (FSoundOn && Sound)
        Sound->Play(kind);
}

void TMainForm::GameEvent(const TGameEvent& event) {
    if (const auto sound = SoundOf(event))
        PlaySound(*sound);
    if (event.Kind == TGameEventKind::PauseChanged) {
        FPaused = event.Count != 0;
        UpdateNotice();
    } else if (event.Kind == TGameEventKind::NewGame) {
        ++GameSerial;
        FNotices.NewGame(event.Count);
        UpdateNotice();
    } else if (event.Kind == TGameEventKind::GameOver) {
        // The landing that ended the game may still clear rows and add points: the score is
        // taken once the engine has finished this step.
        const int serial = GameSerial;
        const TGameEnd cause = event.Cause;
        QTimer::singleShot(0, this, [this, serial, cause] { EndOfGame(serial, cause); });
    }
}

void TMainForm::EndOfGame(int serial, TGameEnd cause) {
    if (serial != GameSerial || Game.BeginGame)
        return; // a new game started meanwhile
    const int gameType = Game.GameType;
    const TScoreTable table = ReadScoreTable(ScoreFile());
    // A game without points is no result; a table that cannot be read takes nothing.
    const int rank =
        Game.Score > 0 && !table.ReadFailed ? ScoreRank(table.Pages[gameType], Game.Score) : -1;
    FNotices.GameEnded(cause, Game.Score, rank);
    UpdateNotice();
    if (FNotices.NewBest())
        PlaySound(skNewBest);
    if (rank < 0)
        return;
    TScoreEntry entry;
    entry.Score = Game.Score;
    entry.Lines = Game.Lines;
    entry.Level = Game.Level;
    entry.GameType = gameType;
    entry.Date = QDateTime::currentDateTime().toString(Qt::ISODate);
    AskName(PlayerName,
            [this, serial, entry](const QString& name) { StoreScore(serial, entry, name); });
}

void TMainForm::StoreScore(int serial, TScoreEntry entry, const QString& name) {
    // Enter on the offered name keeps it; an empty answer keeps it too.
    const QString clean = CleanPlayerName(name);
    entry.Name = clean.isEmpty() ? PlayerName : clean;
    if (entry.Name != PlayerName) {
        PlayerName = entry.Name;
        StorePlayerName(PlayerName);
    }
    const TScoreAdded added = AddScore(ScoreFile(), entry);
    if (added.Stored) {
        LastEntryType = entry.GameType;
        LastEntryRank = added.Rank;
    }
    // Another instance may have entered better games meanwhile: the notice tells the truth.
    if (serial == GameSerial && !Game.BeginGame) {
        FNotices.SetRank(added.Stored ? added.Rank : -1);
        UpdateNotice();
    }
    if (FScoreWindow)
        FScoreWindow->ShowTable(added.Table, entry.GameType, LastEntryRank);
}

void TMainForm::ScoresMIClick() {
    if (!FScoreWindow) {
        FScoreWindow = new TScoreWindow(Theme.Notices, DialogOwner());
        FScoreWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    const int page = LastEntryType >= 0 ? LastEntryType : Game.GameType;
    FScoreWindow->ShowTable(ReadScoreTable(ScoreFile()), page,
                            page == LastEntryType ? LastEntryRank : -1);
    FScoreWindow->show();
    FScoreWindow->raise();
}

void TMainForm::SoundMIClick() {
    FSoundOn = !FSoundOn;
    SoundMI->setChecked(FSoundOn);
    StoreSound(FSoundOn);
    LoadSounds();
    FNotices.SoundSwitched(FSoundOn);
    UpdateNotice();
}
