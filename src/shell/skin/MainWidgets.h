#pragma once
// The components of the main window under their names: the speed buttons, the caption and
// value labels, the background picture, the popup menu with its items and the cell-style spin
// edit. The window creates them; the pieces that fill them from the theme share them.
#include "shell/desktop/ToolPrograms.h"
#include "theme/DefaultLayout.h"

#include <QString>
#include <array>

class QAction;
class QMenu;
class QSpinBox;
class QWidget;
class TImage;
class TLabel;
class TSpeedButton;

constexpr int LevelItemCount = 13;  // L01MI .. L12MI, LXIIIMI
constexpr int ThemeFolderCount = 8; // D16 .. D64, ThemesMI

struct TMainWidgets {
    TImage* ImageBG = nullptr;
    std::array<TSpeedButton*, ButtonCount> Buttons{};
    std::array<TLabel*, CaptionCount> Captions{};
    std::array<TLabel*, ValueCount> Values{};
    QMenu* StakkaPM = nullptr;
    // LandingShadowMI switches the landing shadow; KeysMI opens the Keys dialog.
    QAction *LandingShadowMI = nullptr, *KeysMI = nullptr;
    QAction *StartMI = nullptr, *PauseMI = nullptr, *MIFigureGradient = nullptr,
            *BGGeneratorMI = nullptr, *MinimizeMI = nullptr, *CloseMI = nullptr;
    QMenu *InitialLevelMI = nullptr, *StyleMI = nullptr, *ToolsMI = nullptr;
    // The Theme submenu: Open, Save, then one hidden submenu per theme folder (its hint names
    // the folder); the Language submenu: Open, Save, the hidden Languages submenu, None.
    QMenu *ThemeMI = nullptr, *LanguageMI = nullptr, *LanguagesMI = nullptr;
    std::array<QMenu*, ThemeFolderCount> ThemeFolders{};
    QAction *OpenMI = nullptr, *SaveMI = nullptr, *Open2MI = nullptr, *Save2MI = nullptr,
            *NoneMI = nullptr;
    // The Themes window (after the Theme submenu).
    QAction* ChooserMI = nullptr;
    // Theme packages (after the Language submenu): share the theme in use, install one.
    QAction *ShareMI = nullptr, *InstallMI = nullptr;
    // The player's guide and full screen, showing their fixed keys F1 and F11.
    QAction *HelpMI = nullptr, *FullScreenMI = nullptr;
    std::array<QAction*, LevelItemCount> LevelMI{};
    // The Tools submenu's files and programs: each item's hint names what it opens.
    QAction *RestartMI = nullptr, *ThemeMI2 = nullptr, *LanguageMI2 = nullptr, *BootMI = nullptr,
            *PathMI = nullptr;
    std::array<QAction*, ToolKindCount> ProgramMI{}; // in the order of ToolPrograms()
    QSpinBox* FigureGradientSE = nullptr;
};

// Creates the components as children of `window`, named, captioned and hidden as a fresh
// window shows them.
TMainWidgets CreateMainWidgets(QWidget& window);
// Shows the texts of the menu items and controls that the text table holds (those beyond the
// popup menu's own texts) in the language in use.
void ApplyMenuTexts(TMainWidgets& w);
