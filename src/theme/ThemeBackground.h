#pragma once
// The window background of a theme: the composition over the theme's values, with the
// captions that have a shadow or contour painted into it.
#include "platform/Bitmap.h"
#include "theme/ThemeKeys.h"

#include <QFont>
#include <memory>

// The font a theme gives a button or label.
QFont ControlFont(const TControlFont& font);

// Paints every visible caption with a shadow or contour into the background at its place,
// and marks it painted (the window then hides its label).
void PaintCaptions(TBitmap& backgroundBM, std::array<TTextEx, CaptionCount>& texts);

// Composes the background of the theme `values` (nullptr: the window stays plain) and
// prepares the box backgrounds `fieldBM1` and `nextBM1`, which must have their sizes. Picture
// names are looked up in the picture folder, the theme's folder and the program's folder.
// When captions are painted into it and `uncaptioned` is given, that gets the picture as it
// was before them, for painting other captions later (a language's).
std::unique_ptr<TBitmap> ComposeThemeBackground(TThemeValues& values,
                                                const TThemeReadContext& context, TBitmap& fieldBM1,
                                                TBitmap& nextBM1,
                                                std::unique_ptr<TBitmap>* uncaptioned = nullptr);

// The background `uncaptioned` with the captions of `texts` painted into it, and the box
// backgrounds `fieldBM1` and `nextBM1` copied from it again.
TBitmap RepaintedBackground(const TBitmap& uncaptioned, std::array<TTextEx, CaptionCount>& texts,
                            const TAppearance& look, TBitmap& fieldBM1, TBitmap& nextBM1);
