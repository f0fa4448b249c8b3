#pragma once
// The playfield on the window: the cell pictures, the double-buffered field and next-box
// images, the window surface without a background picture, and putting them on screen. It
// reads the game through its read-only view only.
#include "game/GameView.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/ShownPicture.h"
#include "render/CellMarks.h"
#include "render/CellPictures.h"
#include "render/ModeClock.h"
#include "render/NoticeOverlay.h"
#include "theme/ThemeValues.h"

#include <QRect>
#include <memory>

struct TAppearance;
struct TThemeReadContext;
struct TThemeValues;
class QPainter;
class QWidget;
class TImage;

class TPlayfieldView {
public:
    TPlayfieldView(const TGameView& game, const TAppearance& look, QWidget& window,
                   TImage& imageBG);

    // The field and next-box bitmaps at the theme's sizes, with their frames and grids.
    void MakeBoxes();
    // The theme's window background (captions with effects painted into it) and the box
    // backgrounds: a picture when the theme makes one, else the plain boxes.
    void ComposeBackground(TThemeValues& values, const TThemeReadContext& context);
    // Paints the captions of `texts` into the background anew, over the picture as it was
    // before its captions, and shows it and the boxes again (a language changed them). False,
    // and nothing done, when no caption is painted into the background.
    bool RepaintCaptions(std::array<TTextEx, CaptionCount>& texts);
    // The cell pictures of the theme; the number of colours they offer (with the safe colours,
    // no more than those).
    void SetPictures(TCellPictures cells);
    int ColorCount() const;
    // One past the last person picture (0 when neither the person nor bombs play).
    int LastPerson() const { return Cells.LastPerson; }
    const TPictureList& Pictures() const { return Cells.PictureA; }
    // Redraws the colour pictures in cell style `style` (they show with the next redraw).
    void RedrawCells(int style);
    // The colour-blind-safe colours on or off: the colour pictures are drawn again in the
    // theme's cell style in those colours; off, the theme's own pictures come back (drawn in
    // the built-in colours when the cell style changed meanwhile).
    void SetSafeColours(bool on);
    bool SafeColours() const { return FSafeColours; }
    // The marks on the colour cells on or off (the field is composed again at once).
    void SetCellMarks(bool on);
    bool CellMarks() const { return FCellMarks; }
    // The game draws its colours from `count` (a replay of a theme with more colours than
    // these pictures): a colour the pictures lack shows as the one its number wraps to.
    void ShowColours(int count);
    // The pictures the field is drawn with: the theme's, or wrapped to the game's colours.
    const TPictureList& ShownPictures() const { return Wrapped.empty() ? Cells.PictureA : Wrapped; }
    // The colours those pictures hold.
    int ShownColourCount() const { return Wrapped.empty() ? Cells.LastColor : FShownColours; }

    // The landing shadow on or off (the field is composed again at once).
    void SetLandingShadow(bool on);
    bool LandingShadow() const { return FLandingShadow; }

    // Redraw requests: the image is stale, compose and show it again.
    void PaintField();
    void PaintNext();
    void DrawField();
    void DrawNext();

    // The window surface in its colour with the table on it; none while a background picture
    // carries the window.
    void PrepareScreen(TColor windowColor);
    const TBitmap& Screen() const { return ScreenBM; }
    // Paints the dirty part of the window surface with the field and the next box.
    void Paint(QPainter& painter, const QRect& dirty) const;
    // A background picture carries the window from now on (it paints itself then).
    void SetBackground(const TBitmap& picture);
    // Whether a background picture carries the window.
    bool HasBackground() const { return BackgroundBM != nullptr; }
    const TBitmap* BackgroundPicture() const { return BackgroundBM.get(); }
    const TBitmap& FieldImage() const { return FieldBM2; }
    const TBitmap& NextImage() const { return NextBM2; }

    // The notice drawn over the field after it is composed (none when it has no lines); a
    // change redraws the field. No row is drawn smaller than `floorPixels` (NoticeFloor.h).
    void SetNotice(const TNotice& notice, const TNoticeLook& look, int floorPixels = 0);
    const TNotice& Notice() const { return FNotice; }
    int NoticeFloor() const { return FNoticeFloor; }
    // The notice's panel in the window's pixels (empty when none is drawn).
    QRect NoticeRect() const;

    // The look of the timed modes' clock, drawn over the composed field under the notice.
    void SetClockLook(const TClockLook& look);
    const TClockLook& ClockLook() const { return FClockLook; }

    // Frees the pictures and bitmaps (at shutdown).
    void Clear();

private:
    void BlitToScreen(const TBitmap& bitmap, int left, int top);

    TGameView Game;
    const TAppearance& Look;
    QWidget& Window;
    TImage& ImageBG;
    TCellPictures Cells;
    int FShownColours = 0;
    TPictureList Wrapped; // empty while the theme's pictures have every colour
    int WrappedLastPerson = 0;
    void Wrap();
    TBitmap FieldBM1, FieldBM2, NextBM1, NextBM2;
    std::unique_ptr<TBitmap> BackgroundBM;
    std::unique_ptr<TBitmap> UncaptionedBM; // the background before its painted captions
    TBitmap ScreenBM;
    // The surface, field and next box in the screen's format, made when they are composed.
    mutable TShownPicture ScreenShown, FieldShown, NextShown;
    bool FieldBM2Ready = false;
    bool NextBM2Ready = false;
    bool FLandingShadow = false;
    bool FSafeColours = false;
    // The theme's own colour pictures (files or its cell style), back when the safe colours
    // go off, and the cell style they were drawn in.
    TPictureList ThemeCells;
    int ThemeCellStyle = -1;
    bool FCellMarks = false;
    TCellMarks FieldMarks, NextMarks; // made when first drawn after the pictures changed
    TNotice FNotice;
    TClockLook FClockLook;
    TNoticeLook FNoticeLook;
    int FNoticeFloor = 0;
};
