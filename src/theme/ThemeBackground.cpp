/*
 * Builds the window background from a theme's values. ComposeThemeBackground passes the loader a
 * callback, through which PaintCaptions draws into the bitmap and sets flags in `values.Texts`, so
 * composing changes the caller's values.
 */
#include "theme/ThemeBackground.h"

#include "platform/Canvas.h"
#include "render/Background.h"
#include "render/ShadowedText.h"

QFont ControlFont(const TControlFont& f) {
    QFont font(f.Name);
    font.setPointSize(f.Size);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    return font;
}

void PaintCaptions(TBitmap& backgroundBM, std::array<TTextEx, CaptionCount>& texts) {
    for (TTextEx& t : texts) {
        // A skipped caption keeps its Painted flag as it was; nothing here clears it.
        if (!t.Look.Visible || (t.Shadow == 0 && !t.Contour))
            continue;
        DrawShadowedText(backgroundBM.Canvas(), t.Look.Left, t.Look.Top, t.Look.Caption,
                         ControlFont(t.Look.Font), t.Look.Font.Color, t.Shadow, t.ShadowColor,
                         t.Contour, t.ContourColor);
        t.Painted = true;
    }
}

std::unique_ptr<TBitmap> ComposeThemeBackground(TThemeValues& values,
                                                const TThemeReadContext& context, TBitmap& fieldBM1,
                                                TBitmap& nextBM1) {
    const TPictureFolders folders{values.PicturesPath, context.IniPath, context.ExePath};
    // The callback holds `values` by reference, so it may be called only while the caller's values
    // exist.
    return LoadBackground(values.Background, values.Look, folders, fieldBM1, nextBM1,
                          [&values](TBitmap& bitmap) { PaintCaptions(bitmap, values.Texts); });
}
