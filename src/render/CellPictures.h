#pragma once
// The cell pictures: one per block colour, then the person and bomb pictures. They come from the
// theme's picture files or, where it names none, are drawn in a built-in style.
#include "platform/Bitmap.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

struct TAppearance;
struct TBaseColor;

// How many cell pictures a theme may name: "Figure1".."Figure33" and "Person1".."Person3"
// (full life, losing life, bomb).
constexpr int FigurePictureCount = 33;
constexpr int PersonPictureCount = 3;

// The cell pictures in order: colours 0 .. LastColor-1, then the person pictures up to
// LastPerson-1 (the last three: full life, losing life, bomb).
using TPictureList = std::vector<TBitmap>;

// What a picture file must measure to be accepted.
enum TPictureKind {
    pkCell = 0,   // exactly F x F
    pkDigit = 1,  // 3..64 wide, 5..128 high
    pkButton = 2, // 10..400 wide, 5..200 high
};

// Loads a picture file of the given kind into `out`. A missing or unreadable file, or one of the
// wrong size, gives false and leaves `out` untouched. The size is checked before decoding, so a
// huge file is never decoded. Pictures with an alpha channel become transparent (key colour).
bool LoadPicture(const QString& fileName, TBitmap& out, int kind, int figureSize);

// Stores one finished picture: the colour index moves on; in append mode a copy of `bitmap` is
// appended, in replace mode the colour index wraps at maxColorA and picture `index` is
// overwritten.
void IncColor(TPictureList& pictures, int index, int& colorIndex, bool append,
              const TBitmap& bitmap, int maxColorA);

// Draws the colour pictures in `style`: appends maxColorA pictures when lastColor is 0,
// otherwise redraws the first lastColor pictures in place, cycling through the base colours.
void DrawFigure(TPictureList& pictures, int lastColor, int style, int figureSize, int maxColorA);
// The same over the colours of `palette` instead of the built-in ones (maxColorA at most its
// size).
void DrawFigure(TPictureList& pictures, int lastColor, int style, int figureSize, int maxColorA,
                std::span<const TBaseColor> palette);

struct TCellPictures {
    TPictureList PictureA;
    int LastColor = 0;
    int LastPerson = 0; // stays 0 when neither the person nor bombs play
};

// Builds the cell pictures from the resolved file names of Figure1..Figure33 and
// Person1..Person3 (empty names are skipped): the files that load, else the built-in colours;
// then, when the person or bombs play, the person files and, unless three of them loaded, the
// three built-in faces.
TCellPictures LoadPictureA(const QStringList& figureFiles, const QStringList& personFiles,
                           bool person, bool bombs, const TAppearance& appearance);
