// Composing the window background in its fixed order of sources and effects.
#include "platform/FileList.h"
#include "platform/Random.h"
#include "platform/Saturate.h"
#include "render/Appearance.h"
#include "render/Background.h"
#include "render/BitmapEffects.h"
#include "render/FieldDrawing.h"

#include <algorithm>

namespace {

std::unique_ptr<TBitmap> NewBackground(const TAppearance& look) {
    auto bitmap = std::make_unique<TBitmap>();
    InitBM(*bitmap, look.ClientWidthS, look.ClientHeightS, look);
    return bitmap;
}

QString WithSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Limits a brightness step to one full channel either way: 1000 becomes 255 and -300 becomes -255.
int ChannelStep(int d) {
    return std::clamp(d, -255, 255);
}

} // namespace

// The generator wins over a gradient when both are set. A Gradient outside 1 to 4 paints nothing
// and gives false, which MakeBackgroundPicture takes as having no source.
bool PaintSource(TBitmap& bitmap, const QRect& r, const TAreaPaint& p) {
    if (p.Generator != 0) {
        SetGenerator(bitmap, r.x(), r.y(), r.width(), r.height());
    } else if (p.Gradient == 4) {
        // The look stores one array per channel, while the call takes red, green and blue corner
        // by corner, hence the interleaved indexes.
        SetGradient4(bitmap, r.x(), r.y(), r.width(), r.height(), p.GradientR[0], p.GradientG[0],
                     p.GradientB[0], p.GradientR[1], p.GradientG[1], p.GradientB[1], p.GradientR[2],
                     p.GradientG[2], p.GradientB[2], p.GradientR[3], p.GradientG[3],
                     p.GradientB[3]);
    } else if (p.Gradient >= 1 && p.Gradient <= 3) {
        SetGradient(bitmap, r.x(), r.y(), r.width(), r.height(), p.Gradient, p.GradientR[0],
                    p.GradientG[0], p.GradientB[0], p.GradientR[1], p.GradientG[1], p.GradientB[1]);
    } else {
        return false;
    }
    return true;
}

// Works from the pixels already in the rectangle, so it has to follow whatever paints them.
void PaintDuotone(TBitmap& bitmap, const QRect& r, const TAreaPaint& p) {
    if (p.FinalGradient)
        SetGradient2(bitmap, r.x(), r.y(), r.width(), r.height(), p.FinalGradientR[0],
                     p.FinalGradientG[0], p.FinalGradientB[0], p.FinalGradientR[1],
                     p.FinalGradientG[1], p.FinalGradientB[1]);
}

// The pointer stays null until a source succeeds. LoadBGFile leaves it alone on failure, so each
// later check falls through to the next source.
std::unique_ptr<TBitmap> MakeBackgroundPicture(const TBackgroundLook& bg, const TAppearance& look,
                                               const TPictureFolders& folders) {
    std::unique_ptr<TBitmap> bitmap;
    if (!bg.BackgroundPath.isEmpty()) {
        const QString folder = folders.FullFolder(bg.BackgroundPath);
        // JPEG pictures, and PNG ones as the background generator saves them.
        QStringList files;
        for (const char* extension : {"jpg", "jpeg", "png"})
            GetFiles(folder, files, QString::fromLatin1(extension), MaxBackgroundFiles);
        // One file is drawn per call. If that one is refused, no other file of the folder is tried
        // and the named picture is next.
        if (!files.isEmpty())
            LoadBGFile(WithSlash(folder) + files.at(Random(int(files.size()))), bg.Tile, look,
                       bitmap);
    }
    if (!bitmap && !bg.Background.isEmpty())
        LoadBGFile(folders.FullName(bg.Background), bg.Tile, look, bitmap);
    // The new bitmap is handed over only if something was painted on it; otherwise it is dropped
    // and the null result means plain mode.
    if (!bitmap) {
        auto generated = NewBackground(look);
        if (PaintSource(*generated, QRect(0, 0, look.ClientWidthS, look.ClientHeightS), bg.Picture))
            bitmap = std::move(generated);
    }
    return bitmap;
}

// The order must match AreaPaints, since PaintBackground pairs the two by index. The last strip is
// one field cell high and ends where the next box begins: with NextTop 64 and FigureSize 32 it
// covers rows 32 to 63.
std::array<QRect, 4> BackgroundAreas(const TAppearance& a) {
    return {QRect(a.FieldLeft, a.FieldTop, a.FieldWidth, a.FieldHeight),
            QRect(a.NextLeft, a.NextTop, a.NextWidth, a.NextHeight),
            SaturatedRect(a.TableLeft, a.TableTop, a.TableWidth, a.TableHeight),
            QRect(a.NextLeft, a.NextTop - a.FigureSize, a.NextWidth, a.FigureSize)};
}

// The pointers lead into `bg`, which must outlive the returned array.
std::array<const TAreaPaint*, 4> AreaPaints(const TBackgroundLook& bg) {
    return {&bg.Field, &bg.Next, &bg.Table[0], &bg.Table[1]};
}

void PaintBrightness(TBitmap& bitmap, const QRect& r, const TAreaPaint& p) {
    // A theme may give any number; beyond a full channel every step looks the same, and the
    // sum with a channel must not overflow.
    SetBrightness(bitmap, r.x(), r.y(), r.width(), r.height(), ChannelStep(p.BrightnessR),
                  ChannelStep(p.BrightnessG), ChannelStep(p.BrightnessB));
}

void PaintArea(TBitmap& bitmap, const QRect& r, const TAreaPaint& p) {
    // Any non-zero brightness channel shuts out the area's generator and gradient, while the
    // duotone applies in either case.
    if (p.HasBrightness())
        PaintBrightness(bitmap, r, p);
    else
        PaintSource(bitmap, r, p);
    PaintDuotone(bitmap, r, p);
}

void PaintBackground(TBitmap& backgroundBM, const TBackgroundLook& bg, const TAppearance& look,
                     const TPictureFolders& folders) {
    // The whole-picture duotone comes before the areas, so it does not recolour their paint. Each
    // area then works on what is there by its turn, including earlier areas where rectangles
    // overlap.
    PaintDuotone(backgroundBM, QRect(0, 0, backgroundBM.Width(), backgroundBM.Height()),
                 bg.Picture);
    if (!bg.Texture.isEmpty())
        SetTexture(folders.FullName(bg.Texture), backgroundBM, bg.TextureTransparency,
                   bg.TextureRelief);
    const auto areas = BackgroundAreas(look);
    const auto paints = AreaPaints(bg);
    for (std::size_t i = 0; i < areas.size(); ++i)
        PaintArea(backgroundBM, areas[i], *paints[i]);
}

std::unique_ptr<TBitmap> LoadBackground(const TBackgroundLook& bg, const TAppearance& look,
                                        const TPictureFolders& folders, TBitmap& fieldBM1,
                                        TBitmap& nextBM1,
                                        const std::function<void(TBitmap&)>& paintCaptions) {
    std::unique_ptr<TBitmap> bitmap = MakeBackgroundPicture(bg, look, folders);
    // On this path `paintCaptions` is not called, so a caller that gets nullptr has had no
    // captions painted.
    if (!bitmap) {
        PreparePlainBoxes(fieldBM1, nextBM1, look);
        return bitmap;
    }
    PaintBackground(*bitmap, bg, look, folders);
    DrawBackgroundFrames(*bitmap, look);
    // Calling an empty std::function would throw, and the default argument is an empty one.
    if (paintCaptions)
        paintCaptions(*bitmap);
    // Comes last because the boxes copy from the finished picture; copied earlier, they would lack
    // the frames and captions drawn beneath them.
    CopyBoxBackgrounds(*bitmap, fieldBM1, nextBM1, look);
    return bitmap;
}
