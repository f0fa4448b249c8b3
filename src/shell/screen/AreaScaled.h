#pragma once
// Scaling a picture down by area: each pixel of the smaller picture is the average of the
// source pixels it covers, weighted by how much of each it covers. A 1-pixel line keeps the
// same weight wherever it falls, where sampling would keep some lines whole and drop others.
#include <QImage>
#include <QRect>

// The part `target` of `source` scaled by `scale` (0 < scale <= 1): target pixel (x, y)
// covers the source square from (x, y) / scale to (x + 1, y + 1) / scale. Parts of one scaled
// picture join without seams. Pixels partly past the source average what they do cover.
QImage AreaScaled(const QImage& source, double scale, QRect target);
