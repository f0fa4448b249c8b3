#pragma once
// The theme's window: the one sequence that puts a theme on the window's pieces (its values on
// the widgets, the visual style, the background, the pictures, the window surface), shows a
// language's captions where the theme put them (also in pictures it painted them into), paints
// the window and shows the statistics. The main window and the Themes window's thumbnails both
// go through it, so a thumbnail shows what a new window of its theme first shows.
#include "platform/SystemColors.h"
#include "theme/ThemeKeys.h"

#include <QString>
#include <optional>

struct TAppearance;
struct TMainWidgets;
struct TThemeValues;
class QPainter;
class QRect;
class QWidget;
class TGame;
class TMemIniFile;
class TPlayfieldView;
class TStatisticsView;
class TThemeApplier;

// The pieces of a window that a theme dresses; they belong to the window.
struct TSkinPieces {
    QWidget& Window;
    TGame& Game;
    TAppearance& Look;   // the look in use (the window may change it after the theme)
    TThemeValues& Theme; // the theme as read (captions follow the language)
    TMainWidgets& W;
    TPlayfieldView& View;
    TThemeApplier& Applier;
    TStatisticsView& Stats;
};

// Where the window is seen. On screen the theme's visual style becomes the application's, the
// see-through colour cuts holes into the window and the scaling window follows its surface. A
// picture of the window (a thumbnail) takes the style's colours for itself alone and shows the
// whole window.
enum class TSkinSeen { OnScreen, AsPicture };

class TSkinnedWindow {
public:
    TSkinnedWindow(const TSkinPieces& pieces, TSkinSeen seen);

    // Reads the theme file `fileName` (opened as `ini`) over the defaults of the game's type and
    // puts it on the window: the game's settings and the level menu, the visual style first
    // (the boxes, the captions painted into the background and the button pictures are made
    // once, below, and a system colour in them must be the one the window and the labels show),
    // the window, the buttons and labels with their texts, the background, the pictures and the
    // window surface.
    void ApplyTheme(const TMemIniFile& ini, const QString& fileName);
    // The folders the theme was read with, and the labels' first sizes.
    const TThemeReadContext& Context() const { return FContext; }
    // The control layout editing starts with, chosen when the theme had placed the controls
    // and before the captions it paints into the background were hidden.
    QWidget* FirstControl() const { return FFirstControl; }

    // Reads a language file's captions and menu texts into the theme and shows them: on the
    // widgets, and in the pictures the theme painted captions into.
    void ApplyLanguage(const TMemIniFile& ini);

    // The window surface in the window's colour with the table on it (again after the style
    // changed: a system colour may follow it), and where the window is on screen its
    // see-through holes, in its background picture when it has one.
    void PrepareScreen();
    // The visual style chosen from the menu, or the next (+1) or previous (-1) one, wrapping
    // around; the window surface follows it (a system colour of the window may).
    void ChooseStyle(const QString& name);
    void StepStyle(int step);
    // Paints the dirty part of the window: the surface with the field and the next box, and
    // the value pictures that no background picture carries.
    void Paint(QPainter& painter, const QRect& dirty) const;
    // The game's five values in the theme's formats.
    void ShowStatistics();
    // The theme's window colour, shown around the window when it is scaled to fill a screen.
    QColor WindowColor() const;
    // The theme the window shows now (CurrentTheme.cpp): the theme as read, its picture keys
    // read again from `themeFile`, with what the window changed since.
    TThemeValues CurrentTheme(const QString& themeFile, const QString& picturesPath) const;

private:
    // The captions the theme painted into pictures, painted anew with the texts now in force.
    void RepaintCaptions();
    void UseStyle(const QString& name);

    TSkinPieces P;
    TSkinSeen Seen;
    TThemeReadContext FContext;
    QWidget* FFirstControl = nullptr;
    std::optional<TSystemPaletteScope> StyleScope; // a picture's style colours, while it lives
};
