// Composing the field and next-box images. Later drawings cover earlier ones; pictures keep
// their transparency, so the magenta around the faces does not show.
#include "game/GameView.h"
#include "platform/Canvas.h"
#include "render/Appearance.h"
#include "render/CellMarks.h"
#include "render/FieldBlits.h"
#include "render/FieldDrawing.h"
#include "render/LandingShadow.h"

#include <algorithm>
#include <climits>

namespace {

const TBitmap* PictureAt(const TPictureList& pictures, int index) {
    if (index < 0 || index >= static_cast<int>(pictures.size()))
        return nullptr;
    return &pictures[static_cast<std::size_t>(index)];
}

bool Visible(int column, int row) {
    return column >= 0 && column < FieldColumns && row >= EntryRows && row < FieldRows;
}

// The background is copied as it is, whatever its transparency setting.
void CopyWhole(TCanvas& c, const TBitmap& from) {
    const QRect all(0, 0, from.Width(), from.Height());
    c.CopyRect(all, from, all);
}

// A landed cell whose picture fills the cell without a transparent colour is drawn last at
// those pixels and hides everything under it.
bool HidesCell(const TBitmap* picture, int F) {
    return picture && !picture->Transparent && picture->Width() == F && picture->Height() == F;
}

// The background, except under the landed cells that hide it: the result is the same as
// a whole copy once the cells are drawn, with less to copy on a full field.
void CopyVisibleBackground(TFieldBlits& c, const TBitmap& from, const TGameView& g,
                           const TPictureList& pictures, int F) {
    const int W = from.Width(), H = from.Height();
    int done = 0; // rows above this are copied
    for (int row = EntryRows; row < FieldRows && F > 0; ++row) {
        const int top = CellTop(row, F);
        if (top < done || top + F > H)
            break;
        int left = 0;
        for (int column = 0; column < FieldColumns; ++column) {
            const int code = g.FieldA[column][row];
            if (code < 0 || !HidesCell(PictureAt(pictures, code), F))
                continue;
            if (left == 0 && done < top)
                c.CopyPart(from, 0, done, W, top);
            const int x = CellLeft(column, F);
            if (x + F > W)
                break;
            c.CopyPart(from, left, top, x, top + F);
            left = x + F;
        }
        if (left == 0)
            continue; // nothing hidden: the band joins the next whole copy
        c.CopyPart(from, left, top, W, top + F);
        done = top + F;
    }
    c.CopyPart(from, 0, done, W, H);
}

int FigureElements(const TGameView& g) {
    return std::clamp(g.LastElement, 0, MaxElements);
}

void DrawCell(TFieldBlits& c, int column, int row, const TBitmap* picture, int F) {
    if (picture)
        c.Draw(CellLeft(column, F), CellTop(row, F), *picture);
}

// The picture of colour `index` with its mark when marks are on, else `plain`.
const TBitmap* MarkedOr(const TBitmap* plain, const TCellMarks* marks, int index, int size) {
    if (!plain || !marks || marks->Size() != size)
        return plain;
    const TBitmap* marked = marks->Marked(index);
    return marked ? marked : plain;
}

bool BombOnPerson(const TGameView& g) {
    if (g.Bomb == 0)
        return false;
    for (int i = 0; i < FigureElements(g); ++i)
        if (g.XFigure[i] == g.PersonX && g.YFigure[i] == g.PersonY)
            return true;
    return false;
}

} // namespace

void ComposeField(TBitmap& fieldBM2, const TBitmap& fieldBM1, const TGameView& g,
                  const TPictureList& pictures, int lastPerson, const TAppearance& a,
                  bool landingShadow, const TCellMarks* marks) {
    const int F = a.FigureSize;
    { // the straight copies hold the rows until the shadow blends into them
        TFieldBlits c(fieldBM2);
        CopyVisibleBackground(c, fieldBM1, g, pictures, F);

        if (g.Person && g.BeginGame && !BombOnPerson(g) && Visible(g.PersonX, g.PersonY))
            DrawCell(c, g.PersonX, g.PersonY,
                     PictureAt(pictures, g.Life == 9 ? lastPerson - 3 : lastPerson - 2), F);

        // The falling figure only where nothing has landed yet.
        const TBitmap* figure = PictureAt(pictures, g.Bomb > 0 ? lastPerson - 1 : g.ColorFigure);
        for (int i = 0; i < FigureElements(g); ++i) {
            const int x = g.XFigure[i];
            const int y = g.YFigure[i];
            if (Visible(x, y) && g.FieldA[x][y] == EmptyCell)
                DrawCell(c, x, y, g.Bomb > 0 ? figure : MarkedOr(figure, marks, g.ColorFigure, F),
                         F);
        }

        for (int row = EntryRows; row < FieldRows; ++row)
            for (int column = 0; column < FieldColumns; ++column)
                if (const int code = g.FieldA[column][row]; code >= 0)
                    DrawCell(c, column, row, MarkedOr(PictureAt(pictures, code), marks, code, F),
                             F);
    }
    // Last, so that a bomb's shadow shows on the cells it would destroy.
    if (landingShadow && g.BeginGame)
        if (const TBitmap* figure =
                PictureAt(pictures, g.Bomb > 0 ? lastPerson - 1 : g.ColorFigure))
            DrawLandingShadow(fieldBM2, g, *figure, a);
}

void ComposeNext(TBitmap& nextBM2, const TBitmap& nextBM1, const TGameView& g,
                 const TPictureList& pictures, const TAppearance& a, const TCellMarks* marks) {
    TCanvas& c = nextBM2.Canvas();
    CopyWhole(c, nextBM1);
    if (!g.BeginGame)
        return;
    // The preview always shows the colour, also when the figure will fall as a bomb.
    const TBitmap* picture = PictureAt(pictures, g.NextColorFigure);
    if (!picture)
        return;
    // Marked pictures are made at the box's cell size.
    const TBitmap* marked = MarkedOr(picture, marks, g.NextColorFigure, a.NextFS);

    int x[MaxElements];
    int y[MaxElements];
    int count = 0;
    ChoiceFigure(g.NextNumberFigure, x, y, count);
    count = std::clamp(count, 0, MaxElements);
    if (count == 0)
        return;

    const int S = a.NextFS;
    int left[MaxElements];
    int top[MaxElements];
    if (a.NextCentre && !a.NextGrid) {
        int x0 = INT_MAX, x1 = INT_MIN, y0 = INT_MAX, y1 = INT_MIN;
        for (int i = 0; i < count; ++i) {
            x0 = std::min(x0, x[i]);
            x1 = std::max(x1, x[i]);
            y0 = std::min(y0, y[i]);
            y1 = std::max(y1, y[i]);
        }
        const int ox = (a.NextWidth - (x1 - x0 + 1) * S) / 2;
        const int oy = (a.NextHeight - (y1 - y0 + 1) * S) / 2;
        for (int i = 0; i < count; ++i) {
            left[i] = ox + (x[i] - x0) * S;
            top[i] = oy + (y[i] - y0) * S;
        }
    } else {
        // The catalogue lays figures out in columns 3..5 and rows 0..4 of the entry zone.
        int dx = -2, dy = 0;
        if (a.NextSize == 7) {
            dx = -1;
            dy = 1;
        } else if (a.NextSize < 6 && !g.Figures) {
            dx = -3;
            dy = -1;
        }
        for (int i = 0; i < count; ++i) {
            left[i] = (x[i] + dx) * S + 1;
            top[i] = (y[i] + dy) * S + 1;
        }
    }

    for (int i = 0; i < count; ++i) {
        if (marked != picture || S == a.FigureSize)
            c.Draw(left[i], top[i], *marked);
        else
            c.StretchDraw(QRect(left[i], top[i], S, S), *picture);
    }
}
