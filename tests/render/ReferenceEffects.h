#pragma once
// The bitmap effects as they were first written: plain loops, one library rounding call per
// value. The fast effects must give exactly the same pixels; the tests and a fuzz target
// compare the two on random pictures and parameters.
#include "platform/Color.h"

#include <QString>
#include <cstdint>

class TBitmap;

namespace Reference {

void SetBrightness(TBitmap& bitmap, int X, int Y, int W, int H, int dR, int dG, int dB);
void SetGradient(TBitmap& bitmap, int X, int Y, int W, int H, int Type, std::uint8_t R1,
                 std::uint8_t G1, std::uint8_t B1, std::uint8_t R2, std::uint8_t G2,
                 std::uint8_t B2);
void SetGradient2(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2);
void SetGradient4(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2,
                  std::uint8_t R3, std::uint8_t G3, std::uint8_t B3, std::uint8_t R4,
                  std::uint8_t G4, std::uint8_t B4);
void SetHSL(TBitmap& bitmap, int X, int Y, int W, int H, int Hue, int Saturation);
void SetGenerator(TBitmap& bitmap, int X, int Y, int W, int H);
void SetTexture(const QString& FileName, TBitmap& bitmap, int Transparency, int Relief);

std::uint8_t FloatToByte(float x);
std::uint8_t RGBToByteA(int r, int g, int b);

} // namespace Reference
