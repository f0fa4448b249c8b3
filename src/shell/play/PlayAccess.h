#pragma once
// A screen reader follows the game: the field is an accessible object whose description tells
// the falling figure and the stack, and a live region announces what happened (the notices of
// game over and pause, a new level, the person walled in) with an accessible event each time.
// Neither paints anything.
#include "game/GameEvents.h"
#include "render/NoticeOverlay.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class TGame;
struct TAppearance;

// The field as assistive technology sees it: a graphic over the field's place. Its name and
// description are made when they are read, so play that nobody listens to (a seek through a
// replay's thousands of steps) describes nothing.
class TFieldAccess : public QWidget {
    Q_OBJECT
public:
    explicit TFieldAccess(QWidget* parent);
    std::function<QString()> Describe;
};

// Where announcements are read from: a notification whose name is the last announcement.
class TLiveRegion : public QWidget {
    Q_OBJECT
public:
    explicit TLiveRegion(QWidget* parent);
    void Announce(const QString& text);
};

class TPlayAccess : private TGameListener {
public:
    TPlayAccess(QWidget& window, TGame& game, const TAppearance& look);
    ~TPlayAccess() override;
    TPlayAccess(const TPlayAccess&) = delete;
    TPlayAccess& operator=(const TPlayAccess&) = delete;

    // The notice over the field now: a new one is announced.
    void ShowNotice(const TNotice& notice);
    // The field where the theme put it, and its description told anew to whoever listens (the
    // game changed without a report, as at start).
    void Refresh();

    // Every announcement made, oldest first.
    const QStringList& Announced() const { return FAnnounced; }
    TFieldAccess& Field() const { return *FField; }
    TLiveRegion& Live() const { return *FLive; }

private:
    void GameEvent(const TGameEvent& event) override;
    void Announce(const QString& text);

    TGame& Game;
    const TAppearance& Look;
    TFieldAccess* FField;
    TLiveRegion* FLive;
    TNotice FLastNotice;
    QStringList FAnnounced;
};
