#include "ImageWidget.h"

#include "SolidWindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

QRgb rgbAt(const QImage& image, const QPoint& at)
{
    const QRgb pixel = image.pixel(at);
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The desktop at an opacity of 100/255 over the picker's own background.
QRgb dimmedOver(QRgb colour, QRgb background)
{
    const auto mix = [](int front, int back) { return (front * 100 + back * 155 + 127) / 255; };
    return qRgb(mix(qRed(colour), qRed(background)), mix(qGreen(colour), qGreen(background)),
                mix(qBlue(colour), qBlue(background)));
}

void expectNear(QRgb actual, QRgb expected)
{
    EXPECT_NEAR(qRed(actual), qRed(expected), 2);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 2);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 2);
}

// Under Xvfb with no window manager: a grey backdrop stands for the desktop at the
// back, two coloured windows lie in front of it, the later one frontmost.
TEST(ImageWidgetOnX11, FreezesTheRealDesktopAndHighlightsTheRealWindowUnderTheMouse)
{
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb blue = qRgb(20, 40, 220);
    const QRgb green = qRgb(30, 200, 60);
    const QRect blueRect(100, 80, 300, 200);
    const QRect greenRect(500, 300, 200, 150);
    const auto backdrop
        = showSolidWindow(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->virtualSize()), QColor(grey));
    const auto blueWindow = showSolidWindow(blueRect, QColor(blue));
    const auto greenWindow = showSolidWindow(greenRect, QColor(green));
    ASSERT_TRUE(backdrop && blueWindow && greenWindow);

    ImageWidget picker;
    // The frontmost window is never offered; the one behind it is.
    QMouseEvent move(QEvent::MouseMove, blueRect.center(), blueRect.center(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &move);
    const QImage shown = picker.grab().toImage();

    const QRgb background = picker.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(rgbAt(shown, blueRect.center()), blue);
    EXPECT_EQ(rgbAt(shown, blueRect.topLeft() + QPoint(10, 10)), blue);
    expectNear(rgbAt(shown, greenRect.center()), dimmedOver(green, background));
    expectNear(rgbAt(shown, QPoint(50, 500)), dimmedOver(grey, background));

    QMouseEvent press(QEvent::MouseButtonPress, blueRect.center(), blueRect.center(), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, blueRect.center(), blueRect.center(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &release);
    EXPECT_EQ(picker.selectedRect(), blueRect);
}

} // namespace
