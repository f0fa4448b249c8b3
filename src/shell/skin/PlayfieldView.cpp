/*
 * Composes the playfield and the next box off screen and brings them to the window. FieldBM1 and
 * NextBM1 are the empty boxes, from which FieldBM2 and NextBM2 are composed whenever their Ready
 * flag is false; most setters store a value, clear the flags and draw again. With a background
 * picture the result is copied into that picture, otherwise the window is asked to repaint and
 * Paint draws it. MakeBoxes or ComposeBackground must come first, since drawing does nothing while
 * the boxes are empty.
 */
#include "shell/skin/PlayfieldView.h"

#include "platform/Canvas.h"
#include "platform/PictureScaling.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "render/FieldDrawing.h"
#include "render/SafePalette.h"
#include "theme/ThemeBackground.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

TPlayfieldView::TPlayfieldView(const TGameView& game, const TAppearance& look, QWidget& window,
                               TImage& imageBG)
    : Game(game), Look(look), Window(window), ImageBG(imageBG) {}

void TPlayfieldView::MakeBoxes() {
    InitBM(FieldBM1, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(FieldBM2, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(NextBM1, Look.NextWidth, Look.NextHeight, Look);
    InitBM(NextBM2, Look.NextWidth, Look.NextHeight, Look);
    PreparePlainBoxes(FieldBM1, NextBM1, Look);
    FieldBM2Ready = false;
    NextBM2Ready = false;
}

void TPlayfieldView::ComposeBackground(TThemeValues& values, const TThemeReadContext& context) {
    InitBM(FieldBM1, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(FieldBM2, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(NextBM1, Look.NextWidth, Look.NextHeight, Look);
    InitBM(NextBM2, Look.NextWidth, Look.NextHeight, Look);
    FieldBM2Ready = false;
    NextBM2Ready = false;
    // Dropped first, so that a theme which yields no such picture makes RepaintCaptions return
    // false instead of using the former theme's.
    UncaptionedBM.reset();
    std::unique_ptr<TBitmap> picture =
        ComposeThemeBackground(values, context, FieldBM1, NextBM1, &UncaptionedBM);
    if (picture) {
        SetBackground(*picture);
    } else {
        BackgroundBM.reset();
        ImageBG.hide();
    }
}

// Returns false and changes nothing unless both background pictures exist. Starting from the
// picture without captions keeps the old captions from showing behind the new ones.
bool TPlayfieldView::RepaintCaptions(std::array<TTextEx, CaptionCount>& texts) {
    if (!UncaptionedBM || !BackgroundBM)
        return false;
    SetBackground(RepaintedBackground(*UncaptionedBM, texts, Look, FieldBM1, NextBM1));
    ImageBG.update();
    // SetBackground has replaced the whole picture, so both composed boxes must be copied into it
    // again.
    PaintField();
    PaintNext();
    return true;
}

void TPlayfieldView::SetPictures(TCellPictures cells) {
    Cells = std::move(cells);
    // Kept together with its style, so that SetSafeColours can later bring back the theme's own
    // pictures, which may come from files and could not be drawn again.
    ThemeCells = Cells.PictureA;
    ThemeCellStyle = Look.FigureGradient;
    if (FSafeColours)
        RedrawCells(Look.FigureGradient);
    FieldMarks = TCellMarks();
    NextMarks = TCellMarks();
    Wrap();
    FieldBM2Ready = false;
    NextBM2Ready = false;
}

int TPlayfieldView::ColorCount() const {
    // Safe colours can lower the count but not raise it. TAccessMenu::Apply passes this number on
    // to the game.
    return FSafeColours ? std::min(Cells.LastColor, SafeColorCount) : Cells.LastColor;
}

// Redraws Cells only. ThemeCells and ThemeCellStyle stay as SetPictures left them, so
// SetSafeColours can tell whether the kept pictures still fit the style.
void TPlayfieldView::RedrawCells(int style) {
    if (FSafeColours)
        DrawFigure(Cells.PictureA, Cells.LastColor, style, Look.FigureSize, SafeColorCount,
                   SafeColorA);
    else
        DrawFigure(Cells.PictureA, Cells.LastColor, style, Look.FigureSize, Look.MaxColorA);
    Wrap(); // and the marks' ink follows the new pictures
}

void TPlayfieldView::SetSafeColours(bool on) {
    if (on == FSafeColours)
        return;
    FSafeColours = on;
    // The kept pictures fit only while the cell style and the number of pictures are unchanged.
    // Otherwise they would bring back an outdated style, so the cells are redrawn.
    if (!on && ThemeCellStyle == Look.FigureGradient &&
        ThemeCells.size() == Cells.PictureA.size()) {
        Cells.PictureA = ThemeCells;  // picture files stay the theme's
    } else if (Cells.LastColor > 0) { // before the theme's pictures there is nothing to redraw
        RedrawCells(Look.FigureGradient);
    }
    // Needed after restoring ThemeCells, which does not pass through RedrawCells.
    Wrap();
    PaintField();
    PaintNext();
}

void TPlayfieldView::SetCellMarks(bool on) {
    FCellMarks = on;
    PaintField();
    PaintNext();
}

void TPlayfieldView::ShowColours(int count) {
    if (count == FShownColours)
        return;
    FShownColours = count;
    Wrap();
    PaintField();
    PaintNext();
}

// Makes a longer picture list when more colours are to be shown than there are pictures, by
// repeating the pictures in turn: with 5 pictures and 7 colours, indexes 5 and 6 take pictures 0
// and 1. If there are enough pictures, or none yet, Wrapped stays empty and Cells is used as it
// is. Must run after each change of Cells or FShownColours.
void TPlayfieldView::Wrap() {
    FieldMarks = TCellMarks(); // made again from the pictures shown
    NextMarks = TCellMarks();
    Wrapped.clear();
    WrappedLastPerson = 0;
    const int colours = Cells.LastColor;
    if (colours < 1 || FShownColours <= colours ||
        static_cast<int>(Cells.PictureA.size()) < colours)
        return;
    // The colours shown plus the pictures behind the colours: 7 shown, 8 pictures and 5 colours
    // give 7 + 8 - 5 = 10.
    Wrapped.reserve(static_cast<std::size_t>(FShownColours) + Cells.PictureA.size() -
                    static_cast<std::size_t>(colours));
    for (int i = 0; i < FShownColours; ++i)
        Wrapped.push_back(Cells.PictureA[static_cast<std::size_t>(i % colours)]);
    // The person and bomb pictures follow the colours, as in the theme's list.
    Wrapped.insert(Wrapped.end(), Cells.PictureA.begin() + colours, Cells.PictureA.end());
    // The added colours push the person pictures back by as many places: with 7 colours shown
    // instead of 5, a LastPerson of 8 becomes 10. Zero stays zero.
    if (Cells.LastPerson > 0)
        WrappedLastPerson = Cells.LastPerson + (FShownColours - colours);
}

void TPlayfieldView::PaintField() {
    FieldBM2Ready = false;
    DrawField();
}

void TPlayfieldView::SetLandingShadow(bool on) {
    FLandingShadow = on;
    PaintField();
}

void TPlayfieldView::PaintNext() {
    NextBM2Ready = false;
    DrawNext();
}

void TPlayfieldView::DrawField() {
    if (FieldBM2.Empty())
        return; // before the theme made the boxes
    if (!FieldBM2Ready) {
        const bool marks = FCellMarks || Look.CellMarks;
        // Marks are made when first needed and again after a change of cell size; Wrap empties
        // them when the pictures change.
        if (marks && FieldMarks.Size() != Look.FigureSize)
            FieldMarks = TCellMarks(ShownPictures(), ShownColourCount(), Look.FigureSize);
        ComposeField(FieldBM2, FieldBM1, Game, ShownPictures(),
                     Wrapped.empty() ? Cells.LastPerson : WrappedLastPerson, Look, FLandingShadow,
                     marks ? &FieldMarks : nullptr);
        // Drawn before the notice, so that the notice lies on top where the two overlap.
        DrawClock(FieldBM2, Game.ClockShownMs(), FClockLook, FNoticeFloor);
        DrawNotice(FieldBM2, FNotice, FNoticeLook,
                   FNoticeFloor); // a step of its own, over the composed field
        FieldBM2Ready = true;
        if (!BackgroundBM) // else it is shown as part of the background picture
            FieldShown.Sync(FieldBM2);
    }
    BlitToScreen(FieldBM2, Look.FieldLeft, Look.FieldTop);
}

// Returns early when nothing differs, so repeated calls with the same notice do not compose the
// field again.
void TPlayfieldView::SetNotice(const TNotice& notice, const TNoticeLook& look, int floorPixels) {
    if (notice == FNotice && look == FNoticeLook && floorPixels == FNoticeFloor)
        return;
    FNotice = notice;
    FNoticeLook = look;
    FNoticeFloor = floorPixels;
    PaintField();
}

void TPlayfieldView::SetClockLook(const TClockLook& look) {
    if (look == FClockLook)
        return;
    FClockLook = look;
    PaintField();
}

void TPlayfieldView::DrawNext() {
    if (NextBM2.Empty())
        return;
    if (!NextBM2Ready) {
        const bool marks = FCellMarks || Look.CellMarks;
        // The next box has its own cell size, NextFS, so its marks are kept apart from the
        // field's.
        if (marks && NextMarks.Size() != Look.NextFS)
            NextMarks = TCellMarks(ShownPictures(), ShownColourCount(), Look.NextFS);
        ComposeNext(NextBM2, NextBM1, Game, ShownPictures(), Look, marks ? &NextMarks : nullptr);
        NextBM2Ready = true;
        if (!BackgroundBM)
            NextShown.Sync(NextBM2);
    }
    BlitToScreen(NextBM2, Look.NextLeft, Look.NextTop);
}

// Copies the box into the shown background picture, or without one only requests a repaint of its
// area, which Paint then serves.
void TPlayfieldView::BlitToScreen(const TBitmap& bitmap, int left, int top) {
    const QRect area(left, top, bitmap.Width(), bitmap.Height());
    if (BackgroundBM) {
        ImageBG.Picture.Canvas().CopyRect(area, bitmap, bitmap.Image().rect());
        ImageBG.PictureChanged(area);
    } else {
        Window.update(area);
    }
}

void TPlayfieldView::PrepareScreen(TColor windowColor) {
    ScreenBM.Canvas().Brush.Color = windowColor;
    if (BackgroundBM) {
        // The background picture carries the window: no surface of the window's size is kept.
        ScreenBM.SetSize(0, 0);
        ScreenShown = TShownPicture();
        return;
    }
    ScreenBM.SetSize(Look.ClientWidthS, Look.ClientHeightS);
    DrawTable(ScreenBM.Canvas(), false, Look);
    ScreenShown.Sync(ScreenBM);
}

void TPlayfieldView::SetBackground(const TBitmap& picture) {
    // Two copies are kept: the boxes are drawn into ImageBG.Picture, while BackgroundBM stays
    // without them and tells the other methods that a background exists.
    BackgroundBM = std::make_unique<TBitmap>(picture);
    ImageBG.Picture = picture;
    ImageBG.show();
    ScreenShown = TShownPicture();
    FieldBM2Ready = false;
    NextBM2Ready = false;
}

void TPlayfieldView::Paint(QPainter& painter, const QRect& dirty) const {
    if (BackgroundBM || ScreenBM.Empty())
        return;                 // the background picture paints itself
    SetPictureScaling(painter); // sharp on scaled screens, smooth in a window scaled to fit
    // The window surface goes first, limited to the dirty rectangle, and the boxes are drawn over
    // it.
    painter.drawImage(dirty, ScreenShown.Sync(ScreenBM, dirty), dirty);
    if (!FieldBM2.Empty())
        painter.drawImage(Look.FieldLeft, Look.FieldTop, FieldShown.Sync(FieldBM2));
    if (!NextBM2.Empty())
        painter.drawImage(Look.NextLeft, Look.NextTop, NextShown.Sync(NextBM2));
}

void TPlayfieldView::Clear() {
    Cells = TCellPictures();
    // Wrapped holds copies of the cell pictures, so it must go together with Cells.
    Wrapped.clear();
    BackgroundBM.reset();
}

// NoticePanel is given only the field's size, so its result is moved by the field's place in the
// window: x 10 with FieldLeft 100 becomes 110.
QRect TPlayfieldView::NoticeRect() const {
    return NoticePanel(QSize(Look.FieldWidth, Look.FieldHeight), FNotice, FNoticeLook)
        .translated(Look.FieldLeft, Look.FieldTop);
}
