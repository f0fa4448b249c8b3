#pragma once
// The hold of the game while the player is elsewhere: the window inactive, its popup menu open
// or any dialog of ours on screen. The game is held through the rules' own deactivation, which
// keeps its running state and gives it back when the last hold goes; a paused game stays
// paused.
#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QWidget;
class TGame;

class TGameHold : public QObject {
public:
    // Watches `window`'s activation, `menu`'s showing and the application's dialogs from now
    // on, until Stop() or its end.
    TGameHold(TGame& game, QWidget& window, QMenu& menu);
    ~TGameHold() override;
    // Nothing reaches the game any more (the window is going).
    void Stop();
    bool Held() const { return Holds != 0; }
    // After the hold began or ended (the notice may change with it).
    std::function<void()> OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What holds the game until all of them are gone.
    enum THold { HoldInactive = 1, HoldMenu = 2, HoldDialog = 4 };
    void Set(THold hold, bool on);

    TGame& Game;
    QWidget& Window;
    QPointer<QMenu> Menu;
    int Holds = 0;
    bool Stopped = false;
};
