#pragma once

#include <QImage>
#include <QString>

// Writes a PNG through a temporary file and a rename; false when it was not saved.
bool savePicture(const QImage& image, const QString& file);
