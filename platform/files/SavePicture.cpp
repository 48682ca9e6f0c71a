#include "SavePicture.h"

#include "CheckedSaveFile.h"

bool savePicture(const QImage& image, const QString& file, int quality)
{
    CheckedSaveFile out(file);
    if (!out.open())
        return false;
    if (!image.save(&out.device(), "PNG", quality)) {
        out.cancel();
        return false;
    }
    return out.commit();
}
