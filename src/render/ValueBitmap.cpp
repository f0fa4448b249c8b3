/*
 * Keeps the picture of a value up to date, built from digit pictures or from shadowed text.
 * RepaintValue first decides whether to draw at all, then measures, lays down the background,
 * draws, and puts the new bitmap in the state in place of the old one.
 */
#include "render/ValueBitmap.h"

#include "platform/Canvas.h"
#include "render/Appearance.h"
#include "render/ShadowedText.h"

#include <algorithm>

namespace {

const TBitmap* DigitOf(const TValueStyle& style, QChar c) {
    // digitValue gives -1 for a character that is no digit, so signs and separators yield null and
    // are skipped both in measuring and in drawing.
    const int d = c.digitValue();
    if (!style.Digits || d < 0 || d >= static_cast<int>(style.Digits->size()))
        return nullptr;
    return &(*style.Digits)[static_cast<std::size_t>(d)];
}

bool UsesDigits(const TValueStyle& style) {
    return style.Digits && style.Digits->size() == 10;
}

} // namespace

TColor ValueBrushColor(const TAppearance& look, TColor windowColor) {
    const bool seeThrough = look.TableVisible == 0 || (look.TableTransparency && !look.TableEven);
    return seeThrough ? windowColor : look.FieldColor;
}

bool RepaintValue(TValueState& state, const QString& text, const TValueStyle& style,
                  const TBitmap* background, QPoint place, TColor brushColor) {
    const bool digits = UsesDigits(style);
    // Only the text is compared: a new style or background with the same text does not repaint. A
    // fresh state holds an empty LastText, so an empty text draws nothing at first.
    if ((!digits && style.ShadowExtent == 0) || text == state.LastText)
        return false;
    state.LastText = text;

    int w = 0, h = 0;
    if (digits)
        for (QChar c : text)
            if (const TBitmap* p = DigitOf(style, c)) {
                w += p->Width();
                h = std::max(h, p->Height());
            }
    // The old size is the lower limit: when "9" follows "100", the bitmap keeps the width of three
    // digits.
    if (state.ValueBitmap) {
        w = std::max(w, state.ValueBitmap->Width());
        h = std::max(h, state.ValueBitmap->Height());
    }

    auto bitmap = std::make_unique<TBitmap>();
    TCanvas& c = bitmap->Canvas();
    c.Brush.Color = brushColor;
    if (style.ShadowExtent != 0) {
        // The font must be set before the text is measured, or the width and height would belong
        // to another font.
        c.Font.Font = style.Font;
        w = std::max(w, style.ShadowExtent + c.TextWidth(text));
        h = std::max(h, style.ShadowExtent + c.TextHeight(text));
    }
    bitmap->SetSize(w, h);
    // Copied from the value's own place, so the background runs on without a visible seam.
    if (background)
        c.CopyRect(QRect(0, 0, w, h), *background, QRect(place.x(), place.y(), w, h));

    if (digits) {
        int x = 0;
        for (QChar ch : text)
            if (const TBitmap* p = DigitOf(style, ch)) {
                c.Draw(x, 0, *p);
                x += p->Width();
            }
    } else {
        DrawShadowedText(c, 0, 0, text, style.Font, style.FontColor, style.Shadow,
                         style.ShadowColor, style.Contour, style.ContourColor);
    }
    state.ValueBitmap = std::move(bitmap);
    return true;
}
