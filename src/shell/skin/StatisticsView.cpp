/*
 * Gives each value label its text and keeps a small picture for the values a skin draws. MakeSkins
 * comes first for a theme, since it fixes the style, the place and the mode that Show and Paint
 * rely on. Show then either draws a changed picture into the background image or asks the window
 * to repaint that area, and in the second case Paint puts it there.
 */
#include "shell/skin/StatisticsView.h"

#include "shell/skin/AccessibleControls.h"

#include "platform/Canvas.h"
#include "platform/Widgets.h"
#include "theme/ThemeBackground.h"
#include "theme/ThemeValues.h"

#include <QPainter>

TStatisticsView::TStatisticsView(QWidget& window, TImage& imageBG,
                                 std::array<TLabel*, ValueCount> labels)
    : Window(window), ImageBG(imageBG), Labels(labels) {}

void TStatisticsView::MakeSkins(const std::array<TLabelEx, ValueCount>& values,
                                const TBitmap* background, const TPictureFolders& folders,
                                TColor brushColor) {
    PictureMode = background != nullptr;
    BrushColor = brushColor;
    for (int i = 0; i < ValueCount; ++i) {
        const TLabelEx& label = values[i];
        TValue& v = Values[i];
        // Starting afresh drops the last theme's picture and text, so a value this theme hides
        // leaves nothing for Paint to draw.
        v = TValue();
        v.Place = QPoint(label.Look.Left, label.Look.Top);
        if (!label.Look.Visible)
            continue;
        v.Skin = MakeValueSkin(label, background != nullptr, folders);
        // This points into the same array element, so the skin has to be assigned first and the
        // element must stay where it is.
        v.Style.Digits = v.Skin.DigitPictures ? &v.Skin.Digits : nullptr;
        v.Style.ShadowExtent = v.Skin.ShadowExtent;
        v.Style.Font = ControlFont(label.Look.Font);
        v.Style.FontColor = label.Look.Font.Color;
        v.Style.Shadow = label.Shadow;
        v.Style.ShadowColor = label.ShadowColor;
        v.Style.Contour = label.Contour;
        v.Style.ContourColor = label.ContourColor;
        if (v.Skin.Hidden()) {
            Labels[i]->hide();
            MarkPainted(*Labels[i], true);
        }
    }
}

void TStatisticsView::Show(int index, const QString& text, const TBitmap* background) {
    Labels[index]->SetCaption(text);
    TValue& v = Values[index];
    // False means the picture is still the one shown, so nothing has to be drawn or updated.
    if (!RepaintValue(v.State, text, v.Style, background, v.Place, BrushColor))
        return;
    const TBitmap& bitmap = *v.State.ValueBitmap;
    const QRect area(v.Place, QSize(bitmap.Width(), bitmap.Height()));
    if (PictureMode) {
        ImageBG.Picture.Canvas().Draw(v.Place.x(), v.Place.y(), bitmap);
        ImageBG.PictureChanged(area);
    } else {
        ShownValues[index].Sync(bitmap);
        Window.update(area);
    }
}

void TStatisticsView::ForgetShown() {
    // With the last text gone, an unchanged score is drawn again over the new background.
    for (TValue& v : Values)
        v.State.LastText.clear();
}

void TStatisticsView::Paint(QPainter& painter, const QRect& dirty) const {
    if (PictureMode)
        return; // the values are part of the background picture
    for (int i = 0; i < ValueCount; ++i) {
        const TValue& v = Values[i];
        const TBitmap* bitmap = v.State.ValueBitmap.get();
        if (!bitmap)
            continue;
        const QRect area(v.Place, QSize(bitmap->Width(), bitmap->Height()));
        if (area.intersects(dirty))
            painter.drawImage(v.Place, ShownValues[i].Sync(*bitmap));
    }
}
