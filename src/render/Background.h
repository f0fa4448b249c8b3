#pragma once
// The window background: a picture from a folder or a named file, or a generated colour field
// or gradient; then a duotone, a texture, the painted areas behind the field, the next box and
// the two statistics areas, and the frames, grids and table drawn on it. Everything works on
// bitmaps; showing the result is the window's job.
#include "platform/Bitmap.h"
#include "render/BackgroundLook.h"
#include "render/PictureNames.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <vector>

struct TAppearance;

// The sizes a background picture may have; others are refused before they are decoded.
inline constexpr QSize MinBackgroundPicture(16, 16);
inline constexpr QSize MaxBackgroundPicture(3840, 2160);
// The folder of background pictures is looked at no further than this many JPEG files.
inline constexpr int MaxBackgroundFiles = 200;

// Where a w x h picture goes to cover a clientWidth x clientHeight window: scaled by the larger
// of the two ratios, keeping its aspect ratio, the overhang cut off equally on both sides (the
// left and top are then negative). A picture of exactly the window's size stays as it is.
QRect CoverRect(int w, int h, int clientWidth, int clientHeight);

// The places of the copies of a w x h tile over the window, column by column; the last
// column and row may stick out.
std::vector<QPoint> TilePositions(int w, int h, int clientWidth, int clientHeight);

// Makes `backgroundBM` (window-sized, starting in the field colour) from one picture file,
// tiled or covering the window. A missing, undecodable or wrongly sized picture gives false
// and leaves `backgroundBM` as it was.
bool LoadBGFile(const QString& fileName, bool tile, const TAppearance& look,
                std::unique_ptr<TBitmap>& backgroundBM);

// The first source that gives a picture: a random JPEG of the picture folder, the named
// picture, the generator, the four-corner gradient, a two-colour gradient. None: plain mode.
std::unique_ptr<TBitmap> MakeBackgroundPicture(const TBackgroundLook& bg, const TAppearance& look,
                                               const TPictureFolders& folders);

// The rectangles of the field, the next box, the table and the strip above the next box.
std::array<QRect, 4> BackgroundAreas(const TAppearance& look);
// The paint of those four areas, in the same order.
std::array<const TAreaPaint*, 4> AreaPaints(const TBackgroundLook& bg);

// The area's brightness change over the rectangle.
void PaintBrightness(TBitmap& bitmap, const QRect& rect, const TAreaPaint& paint);
// The generator, else a four-corner gradient, else a two-colour gradient; false for none.
bool PaintSource(TBitmap& bitmap, const QRect& rect, const TAreaPaint& paint);
// The area's duotone, when it has one.
void PaintDuotone(TBitmap& bitmap, const QRect& rect, const TAreaPaint& paint);
// One area: a brightness change, else the generator, else its gradient; then its duotone.
void PaintArea(TBitmap& bitmap, const QRect& rect, const TAreaPaint& paint);

// The whole picture's duotone and texture, then the four areas.
void PaintBackground(TBitmap& backgroundBM, const TBackgroundLook& bg, const TAppearance& look,
                     const TPictureFolders& folders);

// Everything above in order. With a picture: the effects, the frames, grids and table on it,
// then `paintCaptions` (captions with shadow or contour), then the see-through boxes take
// their background from it. Without one (nullptr returned): the frames and grids go into
// the box backgrounds.
std::unique_ptr<TBitmap> LoadBackground(const TBackgroundLook& bg, const TAppearance& look,
                                        const TPictureFolders& folders, TBitmap& fieldBM1,
                                        TBitmap& nextBM1,
                                        const std::function<void(TBitmap&)>& paintCaptions = {});
