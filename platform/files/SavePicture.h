#pragma once

#include <QImage>
#include <QString>

// Writes a PNG through a temporary file and a rename; false when it was not saved,
// and then a picture that was at the path stays as it was and no other file is left.
// quality is QImage::save's: -1 the default compression, 0 the smallest file.
bool savePicture(const QImage& image, const QString& file, int quality = -1);
