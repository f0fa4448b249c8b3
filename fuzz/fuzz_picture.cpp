// Picture files of every accepted type. The first byte picks the extension, the rest is the
// file. A picture is either refused or loaded within the size limits, without its text.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "platform/Bitmap.h"
#include "platform/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const Extensions[] = {"png", "bmp", "gif", "jpg", "ico"};
    if (size < 1)
        return 0;
    EnsureFuzzApp();
    const char* extension = Extensions[data[0] % std::size(Extensions)];
    const QString path = FuzzPath(QStringLiteral("picture.") + QLatin1String(extension));
    WriteFuzzFile(path, FuzzBytes(data + 1, size - 1));

    // Limits like the program's for cell and background pictures, small enough that a header
    // claiming a huge picture must be refused before anything is allocated for it.
    const QSize minSize(2, 2), maxSize(300, 200);
    TBitmap bitmap(5, 7);
    if (!LoadPictureFile(path, bitmap, minSize, maxSize)) {
        FUZZ_CHECK(bitmap.Width() == 5 && bitmap.Height() == 7); // left unchanged
        return 0;
    }
    FUZZ_CHECK(bitmap.Width() >= minSize.width() && bitmap.Width() <= maxSize.width());
    FUZZ_CHECK(bitmap.Height() >= minSize.height() && bitmap.Height() <= maxSize.height());
    // Every pixel is readable, and a transparent picture is keyed with magenta.
    unsigned sum = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width() * 3; ++x)
            sum += row[x];
    }
    (void)sum;
    if (bitmap.Transparent)
        FUZZ_CHECK(bitmap.TransparentColor == clFuchsia);
    FUZZ_CHECK(bitmap.Image().textKeys().isEmpty()); // no text of the file is kept
    return 0;
}
