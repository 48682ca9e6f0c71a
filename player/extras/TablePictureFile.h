#pragma once

#include <QImage>
#include <QSize>

// A table picture is written, read back as a pixmap, scaled without smoothing and
// written again. The same file comes out of doing the middle in memory: PNG keeps
// every pixel, so only the pixmap's conversion and the scaling are left to do.

// The rendered picture as the pixmap scaled to size would hold it.
QImage finishedPicture(const QImage& rendered, QSize size);
