#include "TablePictureFile.h"

#include "CheckedSaveFile.h"

#include <QPixmap>

QImage finishedPicture(const QImage& rendered, QSize size)
{
    return QPixmap::fromImage(rendered).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}

bool writePicture(const QImage& picture, const QString& path)
{
    CheckedSaveFile file(path);
    if (!file.open())
        return false;
    if (!picture.save(&file.device(), "PNG")) {
        file.cancel();
        return false;
    }
    return file.commit();
}
