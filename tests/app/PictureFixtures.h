#pragma once

#include <QImage>
#include <QRandomGenerator>

// Pictures of random pixels: no shift, scaling or mirror of one looks like another, so two
// effects that draw differently always give different frames.
inline QImage noisePicture(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// The same image in one format, for exact comparison.
inline QImage rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}
