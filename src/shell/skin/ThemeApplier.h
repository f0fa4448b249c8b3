#pragma once
// Theme data onto the window's widgets: the window's size, border and see-through shape, the
// places, fonts and captions of buttons and labels, the picture controls of skinned buttons,
// the menu texts, and the visual style with its menu.
#include "platform/Bitmap.h"
#include "shell/skin/MainWidgets.h"

#include <QString>
#include <QStringList>
#include <array>
#include <climits>
#include <functional>

struct TAppearance;
struct TThemeValues;
struct TThemeWindow;
class TMemIniFile;
class TSkinnedButton;
class TSeeThroughCut;
struct TPictureFolders;
class QWidget;

class TThemeApplier {
public:
    TThemeApplier(TMainWidgets& widgets, QWidget& window);

    // Tells the user something (an unknown style); a message box that does not block by
    // default, replaceable by tests.
    std::function<void(const QString& text)> Notify;

    // Size, border and the background picture's size.
    void ApplyWindow(const TThemeWindow& window, const TAppearance& look);
    // Pixels of the see-through colour on `screen` become holes in the window (the field and
    // the next box stay solid): no pixels and no input there; without transparency the
    // window is whole.
    void ApplySeeThrough(const TThemeWindow& window, const TAppearance& look,
                         const TBitmap& screen);
    // The theme's buttons and labels: place, size, visibility and font.
    void ApplyControls(const TThemeValues& values);
    // The captions of buttons and caption labels and the thirteen menu texts (theme and
    // language files); the language submenu's Open and Save copy the theme submenu's.
    void ApplyTexts(const TThemeValues& values);
    // The texts of a language file: as ApplyTexts, but the Next caption keeps its centre, so
    // a longer or shorter word stays centred over the box it names (also where the theme
    // paints it: its painted place follows the label).
    void ApplyLanguageTexts(TThemeValues& values);
    // Hides the caption labels whose caption was painted into the window background.
    void HidePaintedCaptions(const TThemeValues& values);
    // Every visible button that gets exactly three pictures (from its files, or painted over
    // `background`) is replaced by a picture control showing them.
    void SkinButtons(const TThemeValues& values, const TBitmap* background,
                     const TPictureFolders& folders);
    // The skinned buttons whose pictures were painted get them painted anew, with the
    // captions of `values` over `background` (a language changed them).
    void RepaintButtons(const TThemeValues& values, const TBitmap* background);
    // The picture control of each button, or null where the button shows itself.
    const std::array<TSkinnedButton*, ButtonCount>& Skins() const { return SkinsA; }
    // The Pause button held down while the game is paused by the player.
    void ShowPaused(bool paused);
    // The control that layout editing starts with: the start button, or when the theme hides
    // it the score caption, else the score value, when visible.
    QWidget* FirstControl() const;
    // The current texts back: every button's and caption label's "Caption", and the menu
    // texts (each item's hint) under "[PopupMenu]".
    void SaveCaptions(TMemIniFile& ini) const;
    void SavePM(TMemIniFile& ini) const;

    // The Style menu: one item per style, sorted without regard to case, in letter groups
    // when there are many; `onChoose` gets the chosen name.
    void BuildStyleMenu(const std::function<void(const QString&)>& onChoose);
    // Moves `step` styles on from the one in use, wrapping around at both ends (from none in
    // use, +1 is the first). False when the style could not be applied.
    bool StepStyle(int step);
    // Applies the theme's style. An unknown name is told to the user and changes nothing.
    bool ApplyStyle(const QString& name);
    // Ticks the style that is really in use and its letter group (none when none of them is).
    void MarkActiveStyle();
    // Shows the style items' names in the language in use.
    void ApplyStyleCaptions();
    // The menu item of each style, in the order of StyleNames().
    const QList<QAction*>& StyleItems() const { return StyleItemsA; }
    const QStringList& StyleNames() const { return StyleNamesSL; }

private:
    TMainWidgets& W;
    QWidget& Window;
    QStringList StyleNamesSL;
    QList<QAction*> StyleItemsA;
    QList<QAction*> StyleParentsA; // the letter group of each style item, or null
    std::array<TSkinnedButton*, ButtonCount> SkinsA{};
    std::array<bool, ButtonCount> PaintedA{}; // the skin's pictures show the caption
    TSeeThroughCut* Cut = nullptr;            // clears the holes on a translucent window
    bool PauseShown = false;                  // the Pause button is held down for a paused game
    // The Next caption's centre (doubled, exact) and the left edge it was last given, to see
    // whether the player has moved it since.
    int NextCentre2 = 0;
    int NextLeftSet = INT_MIN;
};
