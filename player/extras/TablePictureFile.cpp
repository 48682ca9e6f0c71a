/*
 * Passes a picture through a pixmap and stretches it to exactly the given size, whatever its
 * proportions.
 */
#include "TablePictureFile.h"

#include <QPixmap>

QImage finishedPicture(const QImage& rendered, QSize size)
{
    return QPixmap::fromImage(rendered).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}
