#pragma once

#include <QImage>
#include <QString>

// Writes rendered rich text as 32-bit top-down BMP files: a 54-byte header whose
// height is the negative row count, then the rows top first, each `stride` bytes,
// pixels stored blue, green, red, reserved. A whole picture or one horizontal
// strip of it can be written. Files go through a temporary file and a rename.
class BmpWriter {
public:
    static constexpr int kHeaderBytes = 54;

    // Takes a copy of the picture's pixels (32 bits each); false for a null picture.
    bool create(const QImage& picture);

    bool writeFile(const QString& name) const;
    // Rows index x stripHeight up to min((index + 1) x stripHeight, height) - 1.
    bool writeStrip(const QString& name, int stripHeight, int index) const;

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }

    // The header of a picture `width` wide with `rows` rows, as the file holds it.
    static QByteArray header(int width, int rows, int bitsPerPixel);

private:
    bool writeRows(const QString& name, int firstRow, int rows) const;

    QImage bitmap_;
    int width_ = 0;
    int height_ = 0;
    int bitsPerPixel_ = 32;
    int stride_ = 0;
};
