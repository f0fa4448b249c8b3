// The notices over the field, the score table, the sounds and the hold of the game while a
// menu or a dialog of ours is open, wired to the window: each piece listens to the engine.
#include "platform/Widgets.h"
#include "shell/play/NameDialog.h"
#include "shell/play/PlayItems.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/settings/StartFiles.h"
#include "shell/window/MainUnit.h"

#include <QMenu>

void TMainForm::WireNotices() {
    const TPlayerSettings& player = StartPlayer;
    Sounds.SetOn(
        player.Sound); // the player comes after the first frame (TMainPieces::StartSoundAndPads)
    Notices.Follow(Game);
    Notices.OnChange = [this] { NoticeShow.Update(); };
    Results =
        std::make_unique<TPlayResults>(Game, Notices, Sounds, SuggestedPlayerName(player.Name));
    Results->SetNameAsker([this](const QString& suggested, auto done) {
        TNameDialog::Ask(DialogOwner(*this), Theme.Notices[ntScores], Theme.Notices[ntNamePrompt],
                         suggested, ContentRectOnScreen(*this, View.NoticeRect()), NameClock,
                         std::move(done));
    });
    // After Pause in the menu, before its separator and the window's own items.
    Items = std::make_unique<TPlayItems>(*this, *W.StakkaPM, W.StakkaPM->actions().value(2), Game,
                                         *Results, Sounds, Notices, Theme, IniPath);
    Results->OnStored = [this](const TScoreTable& table, int gameType, int rank) {
        if (TScoreWindow* scores = Items->Scores()) {
            ReplayMenu->OfferIn(*scores);
            scores->ShowTable(table, gameType, rank, Results->LastEntryMode());
        }
    };

    Modes = std::make_unique<TModeMenu>(Game, *W.StakkaPM, W.HelpMI); // after the Tools menu
    Modes->Choose(player.Mode, false);
    Game.SetUltraLength(UltraLengthForTests(UltraMs));

    Hold = std::make_unique<TGameHold>(Game, *this, *W.StakkaPM);
    Hold->OnChange = [this] { NoticeShow.Update(); };
}

void TMainForm::customEvent(QEvent* event) {
    if (event->type() == ShownScaleChangedEvent())
        NoticeShow.Update(); // the smallest text that reads on screen changed
    QWidget::customEvent(event);
}

void TMainForm::ShowFirstStartHint() {
    Notices.ShowFirstStartHint();
    Game.WaitForKey(); // the first figure stays while the player reads that any key starts
    NoticeShow.Update();
}
