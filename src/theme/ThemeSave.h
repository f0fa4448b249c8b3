#pragma once
// Writing the look of a running window into a theme file: the keys in the order a saved theme
// lists them, the picture folder relative to the file's own folder, and the file replaced
// atomically with its other sections kept.
#include "theme/ThemeValues.h"

#include <QString>
#include <vector>

class TMemIniFile;
struct TThemeKey;

// The keys of the theme format in the order a saved theme lists them: the main section, the
// pictures, the field, the next box, the table, the buttons, the caption and value labels
// and the popup menu.
std::vector<const TThemeKey*> ThemeSaveOrder();

// The picture folder as a theme in `targetFolder` stores it: a folder below (or equal to)
// the target's folder loses that leading part, compared without regard to case; any other
// folder stays as it is. Both may end in "/" or not.
QString RelativePicturesPath(const QString& picturesPath, const QString& targetFolder);

// Writes every key of `values` into `ini` in the saved order; keys and sections the values
// do not cover stay as they are. `values.PicturesPath` is stored relative to the folder of
// the ini's file.
void WriteThemeOrdered(TMemIniFile& ini, const TThemeValues& values);
