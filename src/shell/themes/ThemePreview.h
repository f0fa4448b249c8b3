#pragma once
// A theme's window drawn offscreen as a new window of it would first look: the background,
// the field with a few figures dropped, the next box, the statistics, the buttons and labels.
// Nothing of it reaches the running window: the theme's visual style colours the preview
// alone, and the shared random source is left as it was.
#include <QImage>
#include <QString>

class TGame;
struct TThemeReadContext;
struct TThemeValues;

// Whether the file can be read as a theme: it opens, is not too large and has the program's
// section.
bool ReadableTheme(const QString& themeFile);

// The window of the theme at its own size; a null image when the file is no readable theme.
QImage RenderThemeWindow(const QString& themeFile);

// The theme of a file as a new window of it reads it, and the folders it was read with.
TThemeValues ReadThemeAsWindow(const QString& themeFile, TThemeReadContext& context);

// The game a preview shows: a new game from a fixed seed and the moves of a few figures.
void PlayPreviewGame(TGame& game);
