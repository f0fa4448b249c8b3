/*
 * Loads a theme's figure and person pictures into the view, then makes the value skins and button
 * pictures that are drawn over the view's background picture.
 */
#include "shell/skin/ThemePictures.h"

#include "game/Game.h"
#include "render/CellPictures.h"
#include "render/ValueBitmap.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "theme/ThemeValues.h"

void MakeThemePictures(const TThemeValues& theme, const TAppearance& look,
                       const TPictureFolders& folders, const TThemePictureTargets& to) {
    to.View.SetPictures(LoadPictureA(folders.FullNames(theme.FigureFiles),
                                     folders.FullNames(theme.PersonFiles), to.Game.Person,
                                     to.Game.Bombs, look));
    // The count comes from the view, so the new pictures have to be set there first; otherwise the
    // game would get the old set's count.
    to.Game.SetColorCount(to.View.ColorCount());
    to.Stats.MakeSkins(theme.Values, to.View.BackgroundPicture(), folders,
                       ValueBrushColor(look, look.WindowColor));
    to.Applier.SkinButtons(theme, to.View.BackgroundPicture(), folders);
}
