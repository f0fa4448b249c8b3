// The notices over the field, the score table, the sounds and the hold of the game while a
// menu or a dialog of ours is open, wired to the window: each piece listens to the engine.
#include "platform/Widgets.h"
#include "shell/play/NameDialog.h"
#include "shell/play/ScoreWindow.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/settings/StartFiles.h"
#include "shell/skin/NoticeFloor.h"
#include "shell/window/MainUnit.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

void TMainForm::WireNotices() {
    const TPlayerSettings& player = StartPlayer;
    Sounds.SetOn(player.Sound);
    std::unique_ptr<TSoundPlayer> effects = MakeEffectPlayer();
    effects->SetVolume(player.Volume);
    Sounds.SetPlayer(std::move(effects));
    Notices.Follow(Game);
    Notices.OnChange = [this] { UpdateNotice(); };
    Results =
        std::make_unique<TPlayResults>(Game, Notices, Sounds, SuggestedPlayerName(player.Name));
    Results->SetNameAsker([this](const QString& suggested, auto done) {
        TNameDialog::Ask(DialogOwner(*this), Theme.Notices[ntScores], Theme.Notices[ntNamePrompt],
                         suggested, ContentRectOnScreen(*this, View.NoticeRect()), NameClock,
                         std::move(done));
    });
    Results->OnStored = [this](const TScoreTable& table, int gameType, int rank) {
        if (ScoreWindow)
            FindScoreReplays();
        if (ScoreWindow)
            ScoreWindow->ShowTable(table, gameType, rank);
    };

    // After Pause in the menu, before its separator and the window's own items.
    QAction* before = W.StakkaPM->actions().value(2);
    ScoresMI = new QAction(QStringLiteral("Best scores"), this);
    ScoresMI->setObjectName(QStringLiteral("ScoresMI"));
    ScoresMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    SoundMI = new QAction(QStringLiteral("Sound"), this);
    SoundMI->setObjectName(QStringLiteral("SoundMI"));
    SoundMI->setCheckable(true);
    SoundMI->setChecked(Sounds.IsOn());
    SoundMI->setShortcut(QKeySequence(Qt::Key_M));
    W.StakkaPM->insertActions(before, {ScoresMI, SoundMI});
    for (QAction* a : {ScoresMI, SoundMI}) {
        addAction(a);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(ScoresMI, &QAction::triggered, this, [this] { ScoresMIClick(); });
    connect(SoundMI, &QAction::triggered, this, [this] { SoundMIClick(); });

    Hold = std::make_unique<TGameHold>(Game, *this, *W.StakkaPM);
    Hold->OnChange = [this] { UpdateNotice(); };
}

void TMainForm::ApplyNoticeTheme() {
    Notices.SetTexts(Theme.Notices);
    ScoresMI->setText(Theme.Notices[ntScores]);
    SoundMI->setText(Theme.Notices[ntSound]);
    Sounds.LoadTheme(Theme.Sounds, IniPath, DataPath()); // sound files are read whole
    UpdateNotice();
}

void TMainForm::customEvent(QEvent* event) {
    if (event->type() == ShownScaleChangedEvent())
        UpdateNotice(); // the smallest text that reads on screen changed
    QWidget::customEvent(event);
}

void TMainForm::UpdateNotice() {
    Applier.ShowPaused(Notices.IsPaused());
    View.SetNotice(Notices.Notice(), Theme.Messages, NoticeFloorPixels(Theme, ShownScale(*this)));
}

void TMainForm::ShowFirstStartHint() {
    Notices.ShowFirstStartHint();
    Game.WaitForKey(); // the first figure stays while the player reads that any key starts
    UpdateNotice();
}

void TMainForm::ScoresMIClick() {
    if (!ScoreWindow) {
        ScoreWindow = new TScoreWindow(Theme.Notices, DialogOwner(*this));
        ScoreWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    FindScoreReplays();
    const int page = Results->LastEntryType() >= 0 ? Results->LastEntryType() : Game.GameType;
    ScoreWindow->ShowTable(ReadScoreTable(ScoreFile()), page,
                           page == Results->LastEntryType() ? Results->LastEntryRank() : -1);
    ScoreWindow->show();
    ScoreWindow->raise();
}

void TMainForm::SoundMIClick() {
    Sounds.SetOn(!Sounds.IsOn());
    SoundMI->setChecked(Sounds.IsOn());
    StoreSound(Sounds.IsOn());
    Sounds.LoadTheme(Theme.Sounds, IniPath, DataPath()); // sound files are read whole
    Notices.SoundSwitched(Sounds.IsOn());
    UpdateNotice();
}
