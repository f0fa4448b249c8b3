/*
 * Passes the game's notice state on to the objects that show it: the pause state to the applier,
 * the clock's look and the notice to the field view, and the notice to the screen reader's side.
 * It keeps no copy, so each update reads the notices, theme and text size afresh.
 */
#include "shell/play/NoticeDisplay.h"

#include "shell/play/GameNotices.h"
#include "shell/play/PlayAccess.h"
#include "shell/screen/ShownWindow.h"
#include "shell/skin/AccessMenu.h"
#include "shell/skin/NoticeFloor.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/ThemeApplier.h"
#include "theme/ThemeValues.h"

// Access and Spoken refer to their owners' pointers themselves, so an object made later is picked
// up at the next update.
TNoticeDisplay::TNoticeDisplay(QWidget& window, const TThemeValues& theme,
                               const TGameNotices& notices, TPlayfieldView& view,
                               TThemeApplier& applier, const std::unique_ptr<TAccessMenu>& access,
                               const std::unique_ptr<TPlayAccess>& spoken)
    : Window(window), Theme(theme), Notices(notices), View(view), Applier(applier), Access(access),
      Spoken(spoken) {}

void TNoticeDisplay::Update() {
    Applier.ShowPaused(Notices.IsPaused());
    View.SetClockLook(Access ? SizedClockLook(Theme.Clock, Access->Options().NoticeTextSize)
                             : Theme.Clock);
    View.SetNotice(Notices.Notice(),
                   Access ? SizedNoticeLook(Theme.Messages, Access->Options().NoticeTextSize)
                          : Theme.Messages,
                   NoticeFloorPixels(Theme, ShownScale(Window)));
    if (Spoken)
        Spoken->ShowNotice(Notices.Notice());
}
