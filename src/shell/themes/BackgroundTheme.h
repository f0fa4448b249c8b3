#pragma once
// A theme made from a picture of the background generator: a copy of the theme in use, in the
// player's theme folder, whose background is that one picture.
#include <QString>

struct TThemeValues;

// The name, without folder and ".ini", that the copy of `themeFile` starts from:
// "<theme> background" (a copy of a copy does not grow a second " background"), "Stakkato
// background" for the built-in look.
QString BackgroundThemeBase(const QString& themeFile);

// The picture becomes the background: it alone, not a random one of a folder. The copy lies
// in another folder than the theme, so pictures the theme finds beside itself (it names no
// picture folder) are looked up in `themeFolder` still.
void UseBackgroundPicture(TThemeValues& values, const QString& pictureFile,
                          const QString& themeFolder);
