#include "PageStrip.h"

#include "SavePicture.h"

#include <QImage>
#include <QPainter>

void savePageStrip(const QStringList& pictures, int width, int height, const QString& file)
{
    if (pictures.isEmpty())
        return;
    QImage strip(width, pictures.size() * height, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        QPainter painter(&strip);
        for (int index = 0; index < pictures.size(); ++index) {
            const QImage page(pictures[index]);
            painter.drawImage(0, index * page.height(), page);
        }
    }
    savePicture(strip, file);
}
