// Frames, grids and the statistics table. Grid lines fall on the last pixel row and column of
// each cell, so the cell pictures cover them.
#include "platform/Canvas.h"
#include "render/Appearance.h"
#include "render/FieldDrawing.h"

#include <algorithm>

namespace {

void Line(TCanvas& c, int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// Cells is the side of one cell in pixels; Rows and Columns are the counts.
struct TBoxGrid {
    int Width, Height, Cells, Rows, Columns;
};

// Sets the brush style but not its colour, so a solid box is filled with whatever colour the
// canvas already has.
void DrawBoxGrid(TCanvas& c, int x, int y, bool shadow, TColor pen, bool grid, const TBoxGrid& box,
                 const TAppearance& a) {
    c.Brush.Style = a.FieldTransparency ? TBrushStyle::Clear : TBrushStyle::Solid;
    if (shadow) {
        c.Pen.Color = a.ShadowColor;
        ++x;
        ++y;
    } else {
        c.Pen.Color = pen;
    }
    c.Rectangle(x, y, x + box.Width, y + box.Height);
    // With a cell size of 0 the lines would all fall on the frame's top and left edges.
    if (!grid || box.Cells <= 0)
        return;
    // Starts at 1 and stops before Rows, since the frame already draws the outer edges. With
    // 16-pixel cells and y = 0 the first line is at 16, the last pixel row of a cell that CellTop
    // starts at 1.
    for (int i = 1; i < box.Rows; ++i)
        Line(c, x, y + i * box.Cells, x + box.Width - 1, y + i * box.Cells);
    for (int i = 1; i < box.Columns; ++i)
        Line(c, x + i * box.Cells, y, x + i * box.Cells, y + box.Height - 1);
}

} // namespace

void InitBM(TBitmap& bitmap, int width, int height, const TAppearance& a) {
    TCanvas& c = bitmap.Canvas();
    c.Brush.Color = a.FieldColor; // set before sizing, so the box starts in the field colour
    c.Brush.Style = TBrushStyle::Solid;
    c.Pen.Color = a.GridColor;
    bitmap.SetSize(std::max(width, 0), std::max(height, 0));
}

// The 20 rows and 10 columns must agree with the cells that CellTop and CellLeft place: rows 5 to
// 24 make 20.
void DrawFieldGrid(TCanvas& c, int x, int y, bool shadow, const TAppearance& a) {
    if (!a.RectangleVisible) // the grid belongs to the frame
        return;
    DrawBoxGrid(c, x, y, shadow, a.GridColor, a.FieldGrid,
                {a.FieldWidth, a.FieldHeight, a.FigureSize, 20, 10}, a);
}

void DrawNextGrid(TCanvas& c, int x, int y, bool shadow, const TAppearance& a) {
    if (!a.NextRect)
        return;
    DrawBoxGrid(c, x, y, shadow, a.TableGridColor, a.NextGrid,
                {a.NextWidth, a.NextHeight, a.NextFS, a.NextSize, a.NextSize}, a);
}

void DrawTable(TCanvas& c, bool shadow, const TAppearance& a) {
    if (a.TableVisible == 0)
        return;
    const int F = a.FigureSize;
    c.Brush.Color = a.FieldColor;
    // TableEven needs the clear brush too: a solid outer rectangle would fill the rows between the
    // stripes as well.
    if (a.TableTransparency || a.TableEven)
        c.Brush.Style = TBrushStyle::Clear;
    const int s = shadow ? 1 : 0;
    c.Pen.Color = shadow ? a.ShadowColor : a.TableGridColor;
    const int x = a.TableLeft + s;
    const int y = a.TableTop + s;
    c.Rectangle(x, y, x + a.TableWidth, y + a.TableHeight);
    // The stripes are filled even when TableTransparency is set.
    if (a.TableEven)
        c.Brush.Style = TBrushStyle::Solid;

    int top = y;
    for (int i = 0; i < a.TableRows; ++i) {
        // Unless TableEqual is set, every second row is twice as high: with F = 16 and y = 0 the
        // rows start at 0, 16, 48 and 64.
        const int h = !a.TableEqual && i % 2 == 1 ? 2 * F : F;
        const int bottom = top + h;
        if (!a.TableEven) {
            // The last row needs no line, because the outer rectangle closes it.
            if (i < a.TableRows - 1)
                Line(c, x, bottom, x + a.TableWidth, bottom);
        } else if (i % 2 == 1) {
            c.Rectangle(x, top, x + a.TableWidth, bottom + 1); // a stripe in the field colour
        }
        top = bottom;
    }

    // The stripes may have left the brush solid, so it is cleared again here. The strip is one
    // FigureSize high and ends at the next box.
    if (a.TableNextVisible) {
        if (a.TableTransparency || a.TableEven)
            c.Brush.Style = TBrushStyle::Clear;
        // The caption strip shares its bottom line with the top of the next box's frame.
        c.Rectangle(a.NextLeft + s, a.NextTop + s - F, a.NextLeft + s + a.NextWidth,
                    a.NextTop + s + (a.NextRect ? 1 : 0));
    }
}

// Expects boxes already filled by InitBM: with FieldTransparency the frames are drawn with a clear
// brush and that fill stays visible.
void PreparePlainBoxes(TBitmap& fieldBM1, TBitmap& nextBM1, const TAppearance& a) {
    DrawNextGrid(nextBM1.Canvas(), 0, 0, false, a);
    DrawFieldGrid(fieldBM1.Canvas(), 0, 0, false, a);
}

void DrawBackgroundFrames(TBitmap& backgroundBM, const TAppearance& a) {
    TCanvas& c = backgroundBM.Canvas();
    // Each shadow goes right before its own frame.
    if (a.TableVisible != 0) {
        // FieldShadow governs the shadows of the table and the next box as well as the field's. A
        // shadow drawn after its frame would run across the frame's lines, being the same shape
        // moved by one pixel.
        if (a.FieldShadow)
            DrawTable(c, true, a);
        DrawTable(c, false, a);
    }
    if (a.NextRect) {
        if (a.FieldShadow)
            DrawNextGrid(c, a.NextLeft, a.NextTop, true, a);
        DrawNextGrid(c, a.NextLeft, a.NextTop, false, a);
    }
    if (a.RectangleVisible) {
        if (a.FieldShadow)
            DrawFieldGrid(c, a.FieldLeft, a.FieldTop, true, a);
        DrawFieldGrid(c, a.FieldLeft, a.FieldTop, false, a);
    }
}

// Source and target rectangles have the same size, so the pixels are copied without scaling.
// Without FieldTransparency both boxes keep what they already hold.
void CopyBoxBackgrounds(const TBitmap& backgroundBM, TBitmap& fieldBM1, TBitmap& nextBM1,
                        const TAppearance& a) {
    if (!a.FieldTransparency)
        return;
    fieldBM1.Canvas().CopyRect(QRect(0, 0, a.FieldWidth, a.FieldHeight), backgroundBM,
                               QRect(a.FieldLeft, a.FieldTop, a.FieldWidth, a.FieldHeight));
    nextBM1.Canvas().CopyRect(QRect(0, 0, a.NextWidth, a.NextHeight), backgroundBM,
                              QRect(a.NextLeft, a.NextTop, a.NextWidth, a.NextHeight));
}

// The frames must be on the background before the copy, or transparent boxes would come out
// without frame and grid.
void PreparePictureBoxes(TBitmap& backgroundBM, TBitmap& fieldBM1, TBitmap& nextBM1,
                         const TAppearance& a) {
    DrawBackgroundFrames(backgroundBM, a);
    CopyBoxBackgrounds(backgroundBM, fieldBM1, nextBM1, a);
}
