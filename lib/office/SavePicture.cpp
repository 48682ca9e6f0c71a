/*
 * Encodes the image as PNG into a CheckedSaveFile and commits it only after encoding succeeded.
 */
#include "SavePicture.h"

#include "CheckedSaveFile.h"

bool savePicture(const QImage& image, const QString& file)
{
    CheckedSaveFile out(file);
    if (!out.open())
        return false;
    if (!image.save(&out.device(), "PNG")) {
        out.cancel();
        return false;
    }
    return out.commit();
}
