/*
 * Works out the starting places of buttons and labels from the cell size and the places of the
 * field, next box and table. Most buttons form a column centred on the next box's width, each
 * placed from earlier ones, so the order of assignments matters. The value labels and the captions
 * that go with them are counted down from the Score caption.
 */
#include "theme/DefaultLayout.h"

#include "platform/Saturate.h"

#include <algorithm>

std::array<QRect, ButtonCount> DefaultButtonLayout(const TAppearance& look) {
    const int f = look.FigureSize;
    const int h = std::max(28, f);
    std::array<QRect, ButtonCount> b;
    // Top plus height is the edge just past the button; QRect::bottom() would be one pixel less.
    auto below = [&](const QRect& r) { return r.top() + r.height() + 4; };

    const int startWidth = std::min(look.NextWidth, f * 5 + 4);
    // Six rows with five gaps of 4, from Start to Space, are centred 14 cells below the field's
    // top. With f = 20, h is 28, the block 188 high and Start's top at FieldTop + 186.
    b[StartB] = QRect(look.NextLeft + (look.NextWidth - startWidth) / 2,
                      look.FieldTop + f * 14 - (6 * h + 20) / 2, startWidth, h);
    b[PauseB] = QRect(b[StartB].left(), below(b[StartB]), startWidth, h);

    // A Start width of 104 gives 50, so two small buttons and their gap fill it exactly; below 84
    // the minimum of 40 makes the pair wider than Start.
    const int small = std::max(40, (b[PauseB].width() - 4) / 2);
    b[UpB] = QRect(b[PauseB].left() + (b[PauseB].width() - small) / 2, below(b[PauseB]), small, h);
    b[LeftB] =
        QRect(b[PauseB].left() + (b[PauseB].width() - 2 * small - 4) / 2, below(b[UpB]), small, h);
    b[RightB] = QRect(b[LeftB].left() + small + 4, b[LeftB].top(), small, h);
    b[DownB] = QRect(b[UpB].left(), below(b[LeftB]), small, h);
    b[SpaceB] = QRect(b[PauseB].left(), below(b[DownB]), startWidth, h);
    b[MinimizeB] = QRect(b[LeftB].left(), below(b[SpaceB]), small, h);
    b[CloseB] = QRect(b[RightB].left(), b[MinimizeB].top(), small, h);
    // The table's place is not clamped: it may lie anywhere in the int range.
    b[MenuB] =
        SaturatedRect(static_cast<long long>(look.TableLeft) + look.TableWidth / 2 - small / 2,
                      b[SpaceB].top(), small, h);
    return b;
}

TLabelLayout DefaultLabelLayout(const TAppearance& look, QSize nextLabel, QSize scoreLabel,
                                QSize nameLabel) {
    const int f = look.FigureSize;
    TLabelLayout l;
    // These are references into the result, so Score and Next must be set before other places are
    // derived from them.
    QPoint& next = l.Captions[5];
    QPoint& score = l.Captions[0];
    QPoint& name = l.Captions[6];
    next = QPoint(look.NextLeft + (look.NextWidth - nextLabel.width()) / 2,
                  look.NextTop - f + (f - nextLabel.height()) / 2);
    if (look.TableVisible) {
        // The table's place is not clamped: sums are formed in 64 bits.
        const long long left = look.TableLeft, top = look.TableTop;
        score = QPoint(SaturateInt(left + f / 2), SaturateInt(top + (f - scoreLabel.height()) / 2));
        name = QPoint(SaturateInt(left + (look.TableWidth - nameLabel.width()) / 2),
                      SaturateInt(top - f + (f - nameLabel.height()) / 2));
    } else {
        score = QPoint(f + f / 2, next.y());
        name = QPoint(score.x(), 0);
    }
    // Each entry takes two rows, caption and value. With f = 20 and TableEqual off the pitch is
    // 30: the second caption lies 60 below Score and its value 88 below.
    const long long pitch = look.TableEqual ? f : f * 3 / 2;
    l.Values[0] = QPoint(score.x(), SaturateInt(score.y() + pitch - 2));
    // The loop ends at index 4, so the Next and Name captions at 5 and 6 keep their places.
    for (int i = 1; i < ValueCount; ++i) {
        l.Captions[i] = QPoint(score.x(), SaturateInt(score.y() + 2 * i * pitch));
        l.Values[i] = QPoint(score.x(), SaturateInt(l.Values[0].y() + 2 * i * pitch));
    }
    return l;
}
