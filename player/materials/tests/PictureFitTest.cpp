#include "KVPicture.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

constexpr QRgb kGrey = 0x404040;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

// A picture whose left half is red and right half blue.
QImage halves(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, w / 2, h, QColor(kRed));
    painter.fillRect(w / 2, 0, w - w / 2, h, QColor(kBlue));
    return image;
}

QImage surface(int w, int h)
{
    QImage back(w, h, QImage::Format_RGB32);
    back.fill(QColor(kGrey));
    return back;
}

struct Probe {
    int x, y;
    QRgb colour;
};

struct FitCase {
    const char* name;
    int mode;
    QSize picture;
    QSize target;
    std::vector<Probe> probes;
};

TEST(PictureFit, EachModePlacesThePictureAsItSays)
{
    const FitCase cases[] = {
        {"stretch", KVPicture::FitStretch, {20, 10}, {100, 50}, {{10, 25, kRed}, {90, 25, kBlue}, {40, 0, kRed}}},
        // 1:1 from the top-left corner; what the picture does not cover stays as it was
        {"original size", KVPicture::FitOriginalSize, {20, 10}, {100, 50},
         {{2, 2, kRed}, {15, 8, kBlue}, {30, 5, kGrey}, {5, 20, kGrey}}},
        // full width scaled to the surface, rows 1:1 from the top
        {"height", KVPicture::FitHeight, {20, 100}, {100, 50}, {{10, 10, kRed}, {60, 40, kBlue}}},
        // full height scaled to the surface, columns 1:1 from the left (stretching would split at 50)
        {"width", KVPicture::FitWidth, {150, 10}, {100, 50}, {{60, 45, kRed}, {70, 45, kRed}, {80, 5, kBlue}}},
        // zoom keeps the proportions; the picture's orientation picks the side it fills
        {"zoom wide", KVPicture::Zoom, {200, 100}, {100, 100},
         {{50, 10, kGrey}, {25, 50, kRed}, {75, 50, kBlue}, {50, 90, kGrey}}},
        {"zoom tall", KVPicture::Zoom, {100, 200}, {100, 100},
         {{10, 50, kGrey}, {30, 50, kRed}, {70, 50, kBlue}, {90, 50, kGrey}}},
        {"zoom square", KVPicture::Zoom, {100, 100}, {200, 100},
         {{40, 50, kGrey}, {60, 0, kRed}, {140, 99, kBlue}, {160, 50, kGrey}}},
        // landscape into a wider surface: full width from the top edge, the bottom cut off
        {"zoom into wider", KVPicture::Zoom, {100, 50}, {400, 100},
         {{2, 0, kRed}, {2, 99, kRed}, {190, 50, kRed}, {210, 50, kBlue}, {397, 99, kBlue}}},
        {"unknown mode", 7, {20, 10}, {100, 50}, {{10, 25, kGrey}, {90, 25, kGrey}}},
    };
    for (const FitCase& c : cases) {
        QImage back = surface(c.target.width(), c.target.height());
        KVPicture::drawFitted(back, halves(c.picture.width(), c.picture.height()), c.mode);
        for (const Probe& p : c.probes)
            EXPECT_EQ(back.pixel(p.x, p.y) & 0xFFFFFF, p.colour) << c.name << " at " << p.x << "," << p.y;
    }
}

} // namespace
