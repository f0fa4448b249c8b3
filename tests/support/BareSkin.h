#pragma once
// The theme's window on a bare widget, without the main window: the pieces a theme dresses,
// built as the main window and the thumbnails build them, on an engine that stands still.
#include "game/Game.h"
#include "game/QuietHost.h"
#include "platform/IniFile.h"
#include "platform/TimerClock.h"
#include "render/Appearance.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/SkinnedWindow.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "theme/ThemeValues.h"

#include <QWidget>
#include <memory>

struct TBareSkin {
    explicit TBareSkin(TSkinSeen seen)
        : Skin({Window, Game, Look, Theme, W, View, Applier, Stats}, seen) {
        Applier.Notify = [](const QString&) {};
    }

    // Reads the theme file and puts it on the pieces, then deals the first game and shows its
    // values, as a window that starts with the theme does.
    void Start(const QString& themeFile) {
        Skin.ApplyTheme(TMemIniFile(themeFile), themeFile);
        Game.NewGame();
        Skin.ShowStatistics();
    }
    template <class T> T* Find(const char* name) const {
        return Window.findChild<T*>(QString::fromLatin1(name));
    }

    QWidget Window;
    TManualClock Clock; // the game stands still
    TQuietHost Host;
    TGame Game{Host, &Clock};
    TAppearance Look;
    TThemeValues Theme;
    TMainWidgets W = CreateMainWidgets(Window);
    TPlayfieldView View{Game.View(), Look, Window, *W.ImageBG};
    TThemeApplier Applier{W, Window};
    TStatisticsView Stats{Window, *W.ImageBG, W.Values};
    TSkinnedWindow Skin;
};
