#include "TablePictureFile.h"

#include <QPixmap>
#include <QSaveFile>

QImage finishedPicture(const QImage& rendered, QSize size)
{
    return QPixmap::fromImage(rendered).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}

bool writePicture(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}
