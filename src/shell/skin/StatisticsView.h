#pragma once
// The five statistics values on the window: each label gets its text, and a value that the
// theme draws with digit pictures, or with a shadow and contour over a background picture, is
// painted into a small picture shown at the label's place instead. With a background picture
// that picture goes into it; without one the window's paint handler shows it.
#include "platform/Bitmap.h"
#include "platform/ShownPicture.h"
#include "render/PictureNames.h"
#include "render/ValueBitmap.h"
#include "theme/ControlPictures.h"
#include "theme/DefaultLayout.h"

#include <QRect>
#include <array>

class QPainter;
class QWidget;
class TImage;
class TLabel;
struct TLabelEx;

class TStatisticsView {
public:
    TStatisticsView(QWidget& window, TImage& imageBG, std::array<TLabel*, ValueCount> labels);

    // The skins of the visible value labels, made once per theme; labels drawn by a skin are
    // hidden. `background` is the window's background picture (or none), `brushColor` the
    // colour behind the values where no background shows.
    void MakeSkins(const std::array<TLabelEx, ValueCount>& values, const TBitmap* background,
                   const TPictureFolders& folders, TColor brushColor);

    // Value `index` shows `text`; a skinned value is repainted only when its text changed,
    // over `background` (the background picture, or none).
    void Show(int index, const QString& text, const TBitmap* background);

    // The skinned values are painted again at their next Show, whatever their text (the
    // background under them changed).
    void ForgetShown();

    // Without a background picture: puts the value pictures on the window surface.
    void Paint(QPainter& painter, const QRect& dirty) const;

    const TValueSkin& Skin(int index) const { return Values[index].Skin; }
    const TBitmap* ValueBitmap(int index) const { return Values[index].State.ValueBitmap.get(); }
    QPoint Place(int index) const { return Values[index].Place; }

private:
    struct TValue {
        TValueSkin Skin;
        TValueStyle Style;
        TValueState State;
        QPoint Place;
    };

    QWidget& Window;
    TImage& ImageBG;
    std::array<TLabel*, ValueCount> Labels;
    std::array<TValue, ValueCount> Values;
    // The values' pictures in the screen's format.
    mutable std::array<TShownPicture, ValueCount> ShownValues;
    bool PictureMode = false;
    TColor BrushColor = 0;
};
