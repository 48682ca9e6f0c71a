#include "SavePicture.h"

#include "CheckedSaveFile.h"

#include <QBuffer>

bool savePicture(const QImage& image, const QString& file, int quality)
{
    // Encoded in memory first: Qt's PNG writer loses a row buffer when the file under
    // it fails, as on a full disk.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG", quality) && CheckedSaveFile::write(file, png);
}
