#pragma once

#include <QFont>
#include <QString>

// The font the text materials draw with: height in pixels, weight 700 when bold and
// 100 otherwise, the face name cut to 31 characters. A face the machine lacks falls
// back through fontconfig, and characters the face lacks come from another font.
QFont makeTextFont(const QString& face, int height, bool bold, bool italic, bool underline);
