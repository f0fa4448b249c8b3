#pragma once
// The built-in cell styles: each paints one F x F cell picture from a base colour. The pictures
// of all colours are painted one after another on the same working bitmap, so a style that
// leaves pixels alone shows what the previous colour left there.
#include "platform/Bitmap.h"

#include <array>

struct TBaseColor {
    int R = 0;
    int G = 0;
    int B = 0;
};

constexpr int BaseColorCount = 45;
constexpr int CellStyleCount = 47; // styles 0..46

// The built-in block colours, used in this order (the first MaxColorA of them).
constexpr std::array<TBaseColor, BaseColorCount> BaseColorA = {{
    {220, 220, 0},   {220, 0, 220},   {0, 220, 220},   {220, 165, 0}, {220, 0, 165}, {165, 220, 0},
    {0, 220, 165},   {165, 0, 220},   {0, 165, 220},   {220, 110, 0}, {220, 0, 110}, {110, 220, 0},
    {0, 220, 110},   {110, 0, 220},   {0, 110, 220},   {220, 55, 0},  {220, 0, 55},  {55, 220, 0},
    {0, 220, 55},    {55, 0, 220},    {0, 55, 220},    {220, 0, 0},   {0, 220, 0},   {0, 0, 220},
    {165, 165, 0},   {165, 0, 165},   {0, 165, 165},   {165, 110, 0}, {165, 0, 110}, {110, 165, 0},
    {0, 165, 110},   {110, 0, 165},   {0, 110, 165},   {165, 55, 0},  {165, 0, 55},  {55, 165, 0},
    {0, 165, 55},    {55, 0, 165},    {0, 55, 165},    {165, 0, 0},   {0, 165, 0},   {0, 0, 165},
    {220, 220, 220}, {165, 165, 165}, {110, 110, 110},
}};

// Any style number outside 0..46 stands for style 0.
int NormalizeCellStyle(int style);

// Set-up done once on the working bitmap before the first colour (only styles 4 and 31 have
// one).
void PrepareCellStyle(TBitmap& bitmap, int style, int F);

// Paints one cell of side F in `style` and colour `color` onto `bitmap`.
void DrawCellStyle(TBitmap& bitmap, int style, int F, const TBaseColor& color);
