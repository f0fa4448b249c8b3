#pragma once
// The pictures that replace skinned controls: the three state pictures of a button (from its
// picture files, or painted from its effect keys) and the ten digit pictures of a value label.
#include "platform/Bitmap.h"
#include "render/PictureNames.h"
#include "theme/ThemeValues.h"

#include <vector>

// The pictures of a button: those of its files "Figure1" to "Figure3" that load (10-400 x
// 5-200 pixels), then, unless exactly three loaded, three painted ones when the button copies
// the background (which exists) or has the generator or a gradient in all three states. The
// button is skinned only when exactly three pictures result; otherwise they stay unused.
// `painted`, when given, tells whether the pictures were painted (they show the caption).
std::vector<TBitmap> MakeButtonPictures(const TButtonEx& button, const TBitmap* backgroundBM,
                                        TColor tableGridColor, const TPictureFolders& folders,
                                        bool* painted = nullptr);

// One painted state picture (state 0-2), the size of the button.
TBitmap PaintButtonState(const TButtonEx& button, int state, const TBitmap* backgroundBM,
                         TColor tableGridColor);

// How a value label is drawn instead of as a plain label.
struct TValueSkin {
    std::vector<TBitmap> Digits; // in use only with exactly ten, index = digit
    bool DigitPictures = false;  // the ten digit pictures draw the value
    int ShadowExtent = 0;        // non-zero: the value is drawn with shadow and contour
    bool Hidden() const { return DigitPictures || ShadowExtent != 0; }
};

// The digit pictures of a visible value label (3-64 x 5-128 pixels each), or, on a picture
// background, its shadow and contour room.
TValueSkin MakeValueSkin(const TLabelEx& label, bool backgroundExists,
                         const TPictureFolders& folders);
