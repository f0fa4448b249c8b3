#pragma once
// The notice as the game stands, shown: on the field in the theme's look at the player's text
// size (the clock's too) and never smaller than reads on screen, the Pause button down while the
// player has paused, and told to a screen reader.
#include <memory>

class QWidget;
class TAccessMenu;
class TGameNotices;
class TPlayAccess;
class TPlayfieldView;
class TThemeApplier;
struct TThemeValues;

class TNoticeDisplay {
public:
    // `access` and `spoken` may be empty (before they are made, and in tests without them).
    TNoticeDisplay(QWidget& window, const TThemeValues& theme, const TGameNotices& notices,
                   TPlayfieldView& view, TThemeApplier& applier,
                   const std::unique_ptr<TAccessMenu>& access,
                   const std::unique_ptr<TPlayAccess>& spoken);

    void Update();

private:
    QWidget& Window;
    const TThemeValues& Theme;
    const TGameNotices& Notices;
    TPlayfieldView& View;
    TThemeApplier& Applier;
    const std::unique_ptr<TAccessMenu>& Access;
    const std::unique_ptr<TPlayAccess>& Spoken;
};
