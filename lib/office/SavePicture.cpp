#include "SavePicture.h"

#include <QSaveFile>

bool savePicture(const QImage& image, const QString& file)
{
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && image.save(&out, "PNG") && out.commit();
}
