#pragma once
// How pictures are scaled on screen. A screen scale (device pixel ratio) and a whole-multiple
// window scale keep every picture pixel a block of whole device pixels, never a blend, so
// cells and borders stay sharp; a window shown scaled by a fraction (down to fit a small
// screen) is drawn smoothly instead, which reads better than dropped rows and columns.
class QPainter;

void SetPictureScaling(QPainter& painter);
