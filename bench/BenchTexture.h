#pragma once
// A grey texture picture for the benchmarks, written once into a temporary folder that
// lives as long as the program.
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

inline QString TextureFile() {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texture.png"));
    if (!QFile::exists(path)) {
        QImage img(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int v = (x * 7 + y * 13 + (x * y) % 31) % 256;
                img.setPixel(x, y, qRgb(v, v, v));
            }
        img.save(path);
    }
    return path;
}
