#include "shell/input/GameHold.h"

#include "game/Game.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>

TGameHold::TGameHold(TGame& game, QWidget& window, QMenu& menu)
    : Game(game), Window(window), Menu(&menu) {
    connect(&menu, &QMenu::aboutToShow, this, [this] { Set(HoldMenu, true); });
    connect(&menu, &QMenu::aboutToHide, this, [this] { Set(HoldMenu, false); });
    qApp->installEventFilter(this);
}

TGameHold::~TGameHold() {
    Stop();
}

void TGameHold::Stop() {
    if (Stopped)
        return;
    Stopped = true;
    qApp->removeEventFilter(this);
    if (Menu)
        disconnect(Menu, nullptr, this, nullptr);
}

bool TGameHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ActivationChange && watched == &Window) {
        // Qt has marked the new active window before it tells the widgets.
        Set(HoldInactive, !Window.isActiveWindow());
    } else if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
               qobject_cast<QDialog*>(watched)) {
        // Any dialog of ours on screen holds the game; only showing and hiding are looked at.
        bool open = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible() &&
                !(event->type() == QEvent::Hide && w == watched))
                open = true;
        Set(HoldDialog, open);
    }
    return QObject::eventFilter(watched, event);
}

void TGameHold::Set(THold hold, bool on) {
    const bool wasHeld = Holds != 0;
    Holds = on ? Holds | hold : Holds & ~hold;
    if ((Holds != 0) != wasHeld) {
        // The same steps as the rules' own deactivation: the running state is kept and
        // restored when the last hold goes.
        Game.WMNCActivate(Holds == 0);
        if (OnChange)
            OnChange();
    }
}
