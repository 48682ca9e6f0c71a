#include "text/TextFont.h"

#include <cstdlib>

namespace {
constexpr int kFaceNameLength = 31;
}

QFont makeTextFont(const QString& face, int height, bool bold, bool italic, bool underline)
{
    QFont font(face.left(kFaceNameLength));
    if (height != 0)
        font.setPixelSize(std::abs(height));
    // Qt's Thin is weight 100 and Bold weight 700 on the usual 100 to 900 scale.
    font.setWeight(bold ? QFont::Bold : QFont::Thin);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
