#pragma once
// The pictures a theme names, looked up in its folders and made into what a window shows:
// the cell, person and bomb pictures of the field, the value skins and the button pictures.
// The skinned window makes them, for the main window and the thumbnails alike.
#include "render/PictureNames.h"

struct TAppearance;
struct TThemeValues;
class TGame;
class TPlayfieldView;
class TStatisticsView;
class TThemeApplier;

struct TThemePictureTargets {
    TGame& Game;
    TPlayfieldView& View;
    TStatisticsView& Stats;
    TThemeApplier& Applier;
};

void MakeThemePictures(const TThemeValues& theme, const TAppearance& look,
                       const TPictureFolders& folders, const TThemePictureTargets& to);
