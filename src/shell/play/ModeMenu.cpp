/*
 * Builds the submenu of game modes and passes a choice on to the game, the check marks and, if
 * asked, the settings. The item array, the text table and the enum share one index, so their
 * orders must agree.
 */
#include "shell/play/ModeMenu.h"

#include "game/Game.h"
#include "shell/settings/PlayerSettings.h"

#include <QActionGroup>
#include <QMenu>
#include <algorithm>

namespace {
constexpr TNoticeText ModeTexts[GameModeCount] = {ntClassic, ntSprint, ntUltra, ntZen};
} // namespace

// An unset variable or one that is no number gives `standard`; a number above `standard` is cut
// down to it.
int UltraLengthForTests(int standard) {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("STAKKATO_ULTRA_MS", &ok);
    return ok ? std::clamp(ms, ClockTickMs, standard) : standard;
}

TModeMenu::TModeMenu(TGame& game, QMenu& menu, QAction* before, QObject* parent)
    : QObject(parent), Game(game) {
    FMenu = new QMenu(QStringLiteral("Mode"), &menu);
    FMenu->setObjectName(QStringLiteral("ModeMI"));
    auto* group = new QActionGroup(FMenu);
    for (int i = 0; i < GameModeCount; ++i) {
        const auto mode = static_cast<TGameMode>(i);
        QAction* item = FMenu->addAction(GameModeName(mode));
        item->setObjectName(GameModeName(mode) + QStringLiteral("MI"));
        item->setCheckable(true);
        group->addAction(item);
        // Connected to triggered, which setChecked doesn't emit, so Choose can check an item
        // without calling itself.
        connect(item, &QAction::triggered, this, [this, mode] { Choose(mode); });
        FItems[i] = item;
    }
    menu.insertMenu(before, FMenu);
    // Matches FChosen's initial value; neither the game nor the settings are touched.
    FItems[0]->setChecked(true);
}

void TModeMenu::Choose(TGameMode mode, bool store) {
    FChosen = mode;
    Game.SetMode(mode);
    FItems[static_cast<int>(mode)]->setChecked(true);
    if (store)
        StoreMode(mode);
}

void TModeMenu::SetTexts(const std::array<QString, NoticeTextCount>& texts) {
    FMenu->setTitle(texts[ntMode]);
    for (int i = 0; i < GameModeCount; ++i)
        FItems[i]->setText(texts[ModeTexts[i]]);
}
