/*
 * Makes the pictures that buttons and number labels are drawn with, from the files a theme names
 * or, for buttons, by painting. MakeButtonPictures loads first and then decides whether
 * PaintButtonState must paint the three states; MakeValueSkin accepts digit pictures as a full set
 * of ten. Both judge a set by how many files loaded.
 */
#include "theme/ControlPictures.h"

#include "platform/Canvas.h"
#include "render/Background.h"
#include "render/CellPictures.h"
#include "render/ShadowedText.h"
#include "theme/ThemeBackground.h"

namespace {

// An empty name or a failed load adds nothing and leaves no gap, so later pictures move up: if the
// second of three fails, the third lands at index 1.
void LoadNamed(const QString& name, int kind, const TPictureFolders& folders,
               std::vector<TBitmap>& pictures) {
    if (name.isEmpty())
        return;
    TBitmap picture;
    if (LoadPicture(folders.FullName(name), picture, kind, 0))
        pictures.push_back(std::move(picture));
}

} // namespace

TBitmap PaintButtonState(const TButtonEx& b, int state, const TBitmap* backgroundBM,
                         TColor tableGridColor) {
    const int w = b.Look.Width, h = b.Look.Height;
    const TAreaPaint& p = b.State[state];
    const QRect all(0, 0, w, h);
    TBitmap picture(w, h);
    if (b.Transparent && backgroundBM) {
        picture.Canvas().CopyRect(all, *backgroundBM, QRect(b.Look.Left, b.Look.Top, w, h));
        if (p.HasBrightness())
            PaintBrightness(picture, all, p);
    } else {
        // Works on a copy, so the button's own state keeps its Generator value.
        TAreaPaint source = p;
        source.Generator = b.Generator; // one generator switch for all states
        PaintSource(picture, all, source);
    }
    PaintDuotone(picture, all, p);

    TCanvas& c = picture.Canvas();
    // Without a clear brush, Rectangle would fill the ground just painted instead of drawing a
    // frame.
    c.Brush.Style = TBrushStyle::Clear;
    if (b.Rectangle) {
        c.Pen.Color = tableGridColor;
        c.Rectangle(0, 0, w, h);
    }
    c.Font.Font = ControlFont(b.Look.Font);
    // Centres the caption: width 100 and text 40 give x = 30. A caption wider than the button
    // starts at a negative x and loses both ends.
    const int x = (w - c.TextWidth(b.Look.Caption)) / 2;
    const int y = (h - c.TextHeight(b.Look.Caption)) / 2;
    DrawShadowedText(c, x, y, b.Look.Caption, c.Font.Font, b.Look.Font.Color, b.Shadow,
                     b.ShadowColor, b.Contour, b.ContourColor);
    return picture;
}

std::vector<TBitmap> MakeButtonPictures(const TButtonEx& b, const TBitmap* backgroundBM,
                                        TColor tableGridColor, const TPictureFolders& folders,
                                        bool* painted) {
    std::vector<TBitmap> pictures;
    for (const QString& name : b.Figure)
        LoadNamed(name, pkButton, folders, pictures);
    const bool allGradients =
        b.State[0].Gradient != 0 && b.State[1].Gradient != 0 && b.State[2].Gradient != 0;
    // Transparency counts only with a background to copy from, and gradients only when all three
    // states have one.
    const bool paint = pictures.size() != 3 &&
                       ((backgroundBM && b.Transparent) || b.Generator != 0 || allGradients);
    if (paint)
        for (int s = 0; s < 3; ++s)
            pictures.push_back(PaintButtonState(b, s, backgroundBM, tableGridColor));
    if (painted)
        *painted = paint;
    return pictures;
}

TValueSkin MakeValueSkin(const TLabelEx& label, bool backgroundExists,
                         const TPictureFolders& folders) {
    TValueSkin skin;
    if (!label.Look.Visible)
        return skin;
    for (const QString& name : label.Figure)
        LoadNamed(name, pkDigit, folders, skin.Digits);
    // With nine loaded pictures this is false though Digits still holds nine, so check it before
    // indexing by digit.
    skin.DigitPictures = skin.Digits.size() == 10;
    // A shadow of 2 with a contour gives 3; a contour alone gives 1.
    if (!skin.DigitPictures && backgroundExists && (label.Shadow != 0 || label.Contour))
        skin.ShadowExtent = label.Shadow + (label.Contour ? 1 : 0);
    return skin;
}
