#pragma once
// The "Mode" submenu: the ways to play as radio items. Choosing one sets the mode of the next
// new game and remembers it in the settings file ([Options] Mode).
#include "game/GameMode.h"
#include "theme/ThemeMessages.h"

#include <QObject>
#include <QString>
#include <array>

class QAction;
class QActionGroup;
class QMenu;
class TGame;

// How long an ultra game lasts: `standard`, unless the environment variable
// STAKKATO_ULTRA_MS shortens it for a test run (a number of ms, held to ClockTickMs..standard).
int UltraLengthForTests(int standard);

class TModeMenu : public QObject {
    Q_OBJECT
public:
    // The submenu goes into `menu` before `before` (nullptr: at its end).
    TModeMenu(TGame& game, QMenu& menu, QAction* before, QObject* parent = nullptr);

    // The mode the player chose (the next game's); `store` writes it to the settings file.
    void Choose(TGameMode mode, bool store = true);
    TGameMode Chosen() const { return FChosen; }
    void SetTexts(const std::array<QString, NoticeTextCount>& texts);

    QMenu* Menu() const { return FMenu; }
    QAction* Item(TGameMode mode) const { return FItems[static_cast<int>(mode)]; }

private:
    TGame& Game;
    QMenu* FMenu = nullptr;
    std::array<QAction*, GameModeCount> FItems{};
    TGameMode FChosen = TGameMode::Classic;
};
