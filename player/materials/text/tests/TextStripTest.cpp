#include "text/TextFont.h"
#include "text/TextStrip.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <climits>

namespace {

// The copies drawn at their place on black, as a text surface shows them.
QImage laidOut(const TextStrip& strip)
{
    QImage picture(strip.pictureSize(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    strip.draw(painter, strip.corner(), picture.rect());
    return picture;
}

// The first column where two pictures of one size differ; -1 when none does.
int firstDifferentColumn(const QImage& a, const QImage& b)
{
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                return x;
    return -1;
}

// A text cut into pieces of 61 px, a seam every few characters, equals the text
// drawn whole, for every style, turn and face: glyphs that lean or hang past their
// cell, the outline's pen and the antialiased edges reach across the seams.
TEST(TextStrip, ATextDrawnInPiecesEqualsTheTextDrawnWhole)
{
    QStringList characters;
    for (const QChar c : QStringLiteral("fjWAVgQy/\\|Tl").repeated(6))
        characters << QString(c);
    const std::vector<QRgb> colours(static_cast<size_t>(characters.size()), 0xFFD040);
    struct Face {
        const char* name;
        bool bold, italic, underline;
    };
    const Face faces[] = {{"plain", false, false, false},
                          {"bold", true, false, false},
                          {"italic", false, true, false},
                          {"bold italic underlined", true, true, true}};
    for (const Face& face : faces) {
        const QFont font = makeTextFont(QStringLiteral("DejaVu Serif"), 42, face.bold, face.italic, face.underline);
        for (int style = TextStrip::Plain; style <= TextStrip::Raised; ++style) {
            for (int rotation : {0, 90, 180, 270}) {
                const TextStrip::Look look{style, rotation, 42};
                TextStrip whole(characters, font, 1, INT_MAX);
                TextStrip pieces(characters, font, 1, 61);
                whole.render(colours, look, 2);
                pieces.render(colours, look, 2);
                ASSERT_EQ(pieces.pictureSize(), whole.pictureSize());
                const int column = firstDifferentColumn(laidOut(pieces), laidOut(whole));
                EXPECT_EQ(column, -1) << face.name << ", style " << style << ", turned " << rotation
                                      << ": differs at column " << column << ", " << column % 61
                                      << " past a seam";
            }
        }
    }
}

} // namespace
