// GIF writing: the picture is reduced to at most 256 colours with libimagequant (a palette made
// for the picture, with dithering), then LZW-coded by giflib.
#include "platform/PictureSave.h"

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <gif_lib.h>
#include <vector>
#ifdef STAKKATO_HAVE_IMAGEQUANT
#include <libimagequant.h>
#endif

namespace {

// Turns a picture into the bytes of a GIF file, held in memory. EncodeGif is the entry point: it
// has Quantize fill a TIndexed with a palette and one index per pixel, then hands both to giflib.
// One of two Quantize versions is compiled, depending on whether libimagequant is available.
// giflib passes its output to Append, which collects it in the QByteArray that EncodeGif returns;
// a failure at any step gives an empty array.
struct TIndexed {
    std::vector<GifByteType> Pixels; // one palette index per pixel, row after row
    std::vector<GifColorType> Palette;
};

#ifdef STAKKATO_HAVE_IMAGEQUANT
bool Quantize(const QImage& rgb, TIndexed& out) {
    QImage rgba = rgb.convertToFormat(QImage::Format_RGBA8888);
    const int w = rgba.width(), h = rgba.height();
    // The row pointers lead into rgba, so it has to outlive the liq_image.
    std::vector<void*> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[size_t(y)] = rgba.scanLine(y);
    liq_attr* attr = liq_attr_create();
    if (!attr)
        return false;
    liq_image* image = liq_image_create_rgba_rows(attr, rows.data(), w, h, 0);
    liq_result* result = nullptr;
    bool ok = image && liq_image_quantize(image, attr, &result) == LIQ_OK;
    if (ok) {
        // Dithering takes effect during remapping, so the level is set before the pixels are
        // written.
        liq_set_dithering_level(result, 1.0f);
        out.Pixels.resize(size_t(w) * h);
        ok =
            liq_write_remapped_image(result, image, out.Pixels.data(), out.Pixels.size()) == LIQ_OK;
    }
    if (ok) {
        // Read after remapping, which may still adjust the colours, and copied because the palette
        // belongs to result.
        const liq_palette* palette = liq_get_palette(result);
        for (unsigned i = 0; i < palette->count; ++i)
            out.Palette.push_back(
                {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b});
    }
    if (result)
        liq_result_destroy(result);
    if (image)
        liq_image_destroy(image);
    liq_attr_destroy(attr);
    return ok && !out.Palette.empty();
}
#else
// Without libimagequant: a fixed palette of 6 x 7 x 6 levels with Floyd-Steinberg dithering.
bool Quantize(const QImage& rgb, TIndexed& out) {
    // 6 * 7 * 6 = 252 colours, which fits a one-byte index. Blue varies fastest, and the index
    // formula below relies on that order.
    constexpr std::array<int, 3> levels{6, 7, 6};
    for (int r = 0; r < levels[0]; ++r)
        for (int g = 0; g < levels[1]; ++g)
            for (int b = 0; b < levels[2]; ++b)
                out.Palette.push_back({GifByteType(r * 255 / (levels[0] - 1)),
                                       GifByteType(g * 255 / (levels[1] - 1)),
                                       GifByteType(b * 255 / (levels[2] - 1))});
    const int w = rgb.width(), h = rgb.height();
    out.Pixels.resize(size_t(w) * h);
    // Errors for two rows used in turn, with a spare cell at each end so that x - 1 and x + 1 stay
    // inside at the borders.
    std::vector<std::array<float, 3>> err(size_t(w + 2) * 2, {0, 0, 0});
    for (int y = 0; y < h; ++y) {
        auto* cur = &err[size_t(y % 2) * (w + 2) + 1];
        auto* next = &err[size_t((y + 1) % 2) * (w + 2) + 1];
        // This buffer still holds the errors of an earlier row.
        std::fill(next - 1, next + w + 1, std::array<float, 3>{0, 0, 0});
        const uchar* row = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            int idx[3];
            float e[3];
            for (int c = 0; c < 3; ++c) {
                // Clamping keeps the level in range. For red, v = 100 gives int(1.96 + 0.5) = 2,
                // shade 102, so an error of -2 is passed on.
                const float v = std::clamp(row[3 * x + c] + cur[x][c], 0.0f, 255.0f);
                idx[c] = int(v * (levels[c] - 1) / 255.0f + 0.5f);
                e[c] = v - idx[c] * 255.0f / (levels[c] - 1);
            }
            // The last colour, levels 5, 6, 5, gives (5 * 7 + 6) * 6 + 5 = 251.
            out.Pixels[size_t(y) * w + x] =
                GifByteType((idx[0] * levels[1] + idx[1]) * levels[2] + idx[2]);
            for (int c = 0; c < 3; ++c) {
                cur[x + 1][c] += e[c] * 7 / 16;
                next[x - 1][c] += e[c] * 3 / 16;
                next[x][c] += e[c] * 5 / 16;
                next[x + 1][c] += e[c] * 1 / 16;
            }
        }
    }
    return true;
}
#endif

// Returning the full length tells giflib that everything was written.
int Append(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

QByteArray EncodeGif(const QImage& image) {
    // GIF stores width and height in 16 bits.
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return {};
    TIndexed indexed;
    if (!Quantize(image.convertToFormat(QImage::Format_RGB888), indexed))
        return {};
    // giflib wants a palette of a power of two entries.
    int size = 2;
    // 252 colours grow to 256 and 5 to 8; the added entries are black and no pixel uses them.
    while (size < int(indexed.Palette.size()))
        size *= 2;
    indexed.Palette.resize(size_t(size), GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(size, indexed.Palette.data());
    if (!map)
        return {};
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, Append, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return {};
    }
    const int w = image.width(), h = image.height();
    // The image has no colour map of its own (nullptr), so the screen's map applies.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indexed.Pixels.data() + size_t(y) * w, w) == GIF_OK;
    // Closing comes before the test of ok, so it also happens after a failed row; it writes the
    // end of the file, so bytes is complete only afterwards.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? bytes : QByteArray();
}
