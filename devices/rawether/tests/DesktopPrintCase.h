#pragma once

#include "LedScreenManager.h"

#include <QImage>
#include <QSize>

// One way the manager sends the desktop: the play window, the print size and the
// colour maxima, and the picture that makes of a grab.
struct DesktopPrintCase {
    const char* what;
    PlayWinMode mode;
    QSize print;
    int red, green, blue;

    void apply(LedScreenManager& manager) const
    {
        manager.setPlayWinMode(mode);
        manager.setScreenPrintWidth(print.width());
        manager.setScreenPrintHeight(print.height());
        manager.setColorTemp(red, green, blue);
    }

    // grabbed stretched to the print size by Qt's fast scaling, through the manager's colour tables.
    QImage expected(const QImage& grabbed, const LedScreenManager& manager) const
    {
        QImage picture = grabbed.scaled(print, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                picture.setPixel(x, y, qRgb(manager.colorTable(0)[size_t(qRed(pixel))],
                                            manager.colorTable(1)[size_t(qGreen(pixel))],
                                            manager.colorTable(2)[size_t(qBlue(pixel))]));
            }
        }
        return picture;
    }

    // A picture no two nearby pixels of which are alike, so that a shifted or
    // wrongly stretched picture differs from it.
    static QImage distinctPixels(const QSize& size)
    {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 7 & 0xFF, y * 5 & 0xFF, (x + 3 * y) & 0xFF));
        }
        return picture;
    }
};
