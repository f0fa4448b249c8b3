#pragma once
// The popup menu's options for seeing and following the game: shapes on the cells, the
// colour-blind-safe colours, reduced motion and the size of the notice text. Each choice takes
// effect at once on the playfield and the engine and is remembered in the settings file.
#include "render/ModeClock.h"
#include "render/NoticeOverlay.h"
#include "shell/settings/AccessOptions.h"

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;
class TGame;
class TPlayfieldView;

class TAccessMenu : public QObject {
public:
    // Adds the submenu to `popup` before `before` (at the end when null).
    TAccessMenu(QMenu& popup, QAction* before, TPlayfieldView& view, TGame& game,
                QObject* parent = nullptr);

    // Puts `options` on the playfield, the engine and the items, without storing them.
    void Apply(const TAccessOptions& options);
    const TAccessOptions& Options() const { return FOptions; }
    // The notice text size changed: the notice must be laid out again.
    std::function<void()> OnTextSize;

    QMenu* Menu() const { return FMenu; }
    QAction* CellMarksMI = nullptr;
    QAction* SafeColoursMI = nullptr;
    QAction* ReduceMotionMI = nullptr;
    std::array<QAction*, TextSizeCount> TextSizeMI{};

private:
    // Applies and stores a choice of the player.
    void Choose(const TAccessOptions& options);
    void ApplyTexts();

    TPlayfieldView& View;
    TGame& Game;
    QMenu* FMenu = nullptr;
    QMenu* FTextSizeMenu = nullptr;
    TAccessOptions FOptions;
};

// The notice look at `size`: the theme's font size scaled by the step (the floor still holds).
TNoticeLook SizedNoticeLook(const TNoticeLook& look, TTextSize size);
// The clock's look at `size`, the same way.
TClockLook SizedClockLook(const TClockLook& look, TTextSize size);
