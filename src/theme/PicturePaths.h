#pragma once
// Where the picture files named in a theme are found.
#include "render/PictureNames.h"

#include <QString>

// The picture folder a theme names: relative to the theme's folder when that folder exists,
// else relative to the program's data folder when that exists, else the value as given (an
// absolute path or a folder that does not exist). The result ends in "/" unless empty.
QString ResolvePicturesPath(const QString& value, const QString& iniPath, const QString& exePath);
