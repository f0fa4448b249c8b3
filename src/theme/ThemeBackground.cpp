/*
 * Composes a theme's window picture and draws the captions that have a shadow or contour into it.
 * ComposeThemeBackground hands PaintCaptions to LoadBackground inside a callback, which can also
 * keep a copy of the bitmap from before the text. RepaintedBackground starts from such a copy to
 * draw other captions, then renews the box backgrounds.
 */
#include "theme/ThemeBackground.h"

#include "platform/Canvas.h"
#include "render/Background.h"
#include "render/FieldDrawing.h"
#include "render/ShadowedText.h"

#include <algorithm>

QFont ControlFont(const TControlFont& f) {
    QFont font(f.Name);
    font.setPointSize(f.Size);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    return font;
}

namespace {

bool PaintedIntoBackground(const TTextEx& t) {
    return t.Look.Visible && (t.Shadow != 0 || t.Contour);
}

} // namespace

void PaintCaptions(TBitmap& backgroundBM, std::array<TTextEx, CaptionCount>& texts) {
    for (TTextEx& t : texts) {
        if (!PaintedIntoBackground(t))
            continue;
        DrawShadowedText(backgroundBM.Canvas(), t.Look.Left, t.Look.Top, t.Look.Caption,
                         ControlFont(t.Look.Font), t.Look.Font.Color, t.Shadow, t.ShadowColor,
                         t.Contour, t.ContourColor);
        t.Painted = true;
    }
}

std::unique_ptr<TBitmap> ComposeThemeBackground(TThemeValues& values,
                                                const TThemeReadContext& context, TBitmap& fieldBM1,
                                                TBitmap& nextBM1,
                                                std::unique_ptr<TBitmap>* uncaptioned) {
    const TPictureFolders folders{values.PicturesPath, context.IniPath, context.ExePath};
    return LoadBackground(
        values.Background, values.Look, folders, fieldBM1, nextBM1,
        [&values, uncaptioned](TBitmap& bitmap) {
            // The copy has to come before PaintCaptions, which draws into this same bitmap. When
            // no caption qualifies, `*uncaptioned` is left as it was.
            if (uncaptioned &&
                std::any_of(values.Texts.begin(), values.Texts.end(), PaintedIntoBackground))
                *uncaptioned = std::make_unique<TBitmap>(bitmap);
            PaintCaptions(bitmap, values.Texts);
        });
}

TBitmap RepaintedBackground(const TBitmap& uncaptioned, std::array<TTextEx, CaptionCount>& texts,
                            const TAppearance& look, TBitmap& fieldBM1, TBitmap& nextBM1) {
    // Painting goes into a copy, so `uncaptioned` stays free of text and can serve the next
    // repaint.
    TBitmap picture = uncaptioned;
    PaintCaptions(picture, texts);
    CopyBoxBackgrounds(picture, fieldBM1, nextBM1, look);
    return picture;
}
