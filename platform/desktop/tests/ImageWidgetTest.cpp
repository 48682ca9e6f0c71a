/*
 * Feeds the picker synthetic mouse events over a painted 1280 by 1024 desktop, then checks which
 * rectangle it selects and how it paints. Picture and window list go in through the constructor,
 * so the expected results follow from the constants below; the last test uses the default
 * constructor instead. Events are delivered synchronously, so a result can be read from
 * selectedRect() or a grab of the widget straight after them. Tests hover before they press,
 * because a click in place takes the window found under the mouse.
 */
#include "ImageWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

const QSize kDesktop(1280, 1024);
const QRect kFullDesktop(QPoint(0, 0), kDesktop);
const QRect kLarge(50, 50, 800, 600);
const QRect kSmall(150, 120, 200, 100);
const QRgb kLargeColour = qRgb(0, 0, 200);
const QRgb kSmallColour = qRgb(0, 200, 0);

// The same point serves as local and global position, which agree for a picker whose geometry
// starts at (0, 0).
void sendMouse(ImageWidget& picker, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Qt reports the buttons still down after the event, so a release holds none. A move holds
    // none here even in mid-drag: the picker has to remember the press itself.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &event);
}

void hover(ImageWidget& picker, const QPoint& at)
{
    sendMouse(picker, QEvent::MouseMove, at);
}

void clickInPlace(ImageWidget& picker, const QPoint& at)
{
    sendMouse(picker, QEvent::MouseButtonPress, at);
    sendMouse(picker, QEvent::MouseButtonRelease, at);
}

// A grey desktop with a blue window and a green one inside it.
QPixmap desktopPicture()
{
    QImage picture(kDesktop, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    QPainter painter(&picture);
    painter.fillRect(kLarge, QColor(kLargeColour));
    // Painted last because it lies inside the blue window, which would otherwise cover it.
    painter.fillRect(kSmall, QColor(kSmallColour));
    return QPixmap::fromImage(picture);
}

// Forces the alpha to opaque, so a grabbed pixel compares equal to the qRgb constants whatever
// alpha the image carries.
QRgb pixelAt(const QImage& image, const QPoint& at)
{
    const QRgb pixel = image.pixel(at);
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

class ImageWidgetTest : public ::testing::Test {
protected:
    // A QPixmap needs the application object, so it is made with the fixture and not as a constant
    // beside the sizes above.
    QPixmap desktop_ = desktopPicture();
};

struct HoverCase {
    const char* name;
    QVector<QRect> windows; // front to back
    QPoint mouse;
    // A default QRect stands for no choice; its corners are (0, 0) and (-1, -1).
    QRect chosen;
};

TEST_F(ImageWidgetTest, AClickTakesTheSmallestWindowUnderTheMouseButNeverTheFirstOrTheBackmost)
{
    const QRect frontmost(140, 110, 300, 300);
    // Covers y 170 to 269 while kSmall covers 120 to 219, so a mouse at y 190 is in both and only
    // the list order can decide.
    const QRect twin(kSmall.translated(0, 50));
    // In the case of three full-desktop windows the middle one is neither first nor last, yet
    // nothing may be chosen.
    const HoverCase cases[] = {
        {"a window inside another", {frontmost, kLarge, kSmall, kFullDesktop}, QPoint(160, 130), kSmall},
        {"its bottom right corner belongs to it", {frontmost, kLarge, kSmall, kFullDesktop}, kSmall.bottomRight(), kSmall},
        {"only the larger window", {frontmost, kLarge, kSmall, kFullDesktop}, QPoint(700, 500), kLarge},
        {"only the desktop", {frontmost, kLarge, kSmall, kFullDesktop}, QPoint(1000, 900), QRect()},
        {"only full-desktop windows", {kFullDesktop, kFullDesktop, kFullDesktop}, QPoint(160, 130), QRect()},
        {"the first listed window is never taken", {kSmall, kLarge, kFullDesktop}, QPoint(160, 130), kLarge},
        {"of two equal windows the first listed", {frontmost, kSmall, twin, kFullDesktop}, QPoint(160, 190), kSmall},
        {"no windows at all", {}, QPoint(160, 130), QRect()},
    };
    for (const HoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImageWidget picker(desktop_, c.windows);
        hover(picker, c.mouse);
        clickInPlace(picker, c.mouse);
        EXPECT_EQ(picker.selectedRect().topLeft(), c.chosen.topLeft());
        EXPECT_EQ(picker.selectedRect().bottomRight(), c.chosen.bottomRight());
    }
}

TEST_F(ImageWidgetTest, TheHoveredWindowShowsUndimmedAndTheRestDimmed)
{
    // The one-pixel window fills the first place, which is never taken, and so leaves the large
    // and small windows open to choice.
    ImageWidget picker(desktop_, {QRect(0, 0, 1, 1), kLarge, kSmall, kFullDesktop});
    EXPECT_EQ(picker.geometry(), kFullDesktop);
    hover(picker, QPoint(160, 130));
    const QImage shown = picker.grab().toImage();
    EXPECT_EQ(pixelAt(shown, kSmall.center()), kSmallColour);
    // The point (829, 629) is in the large window but well outside the small one.
    EXPECT_NE(pixelAt(shown, kLarge.bottomRight() - QPoint(20, 20)), kLargeColour);

    hover(picker, QPoint(1000, 900)); // nothing chosen: all of it dimmed
    const QImage nothing = picker.grab().toImage();
    EXPECT_NE(pixelAt(nothing, kSmall.center()), kSmallColour);
    // Dimming must not depend on whether another window is highlighted.
    EXPECT_EQ(pixelAt(nothing, kLarge.bottomRight() - QPoint(20, 20)),
              pixelAt(shown, kLarge.bottomRight() - QPoint(20, 20)));
}

// The drag spans its rectangle whatever the direction; the position text sits
// 20 pixels above the press point.
TEST_F(ImageWidgetTest, ADragSelectsItsCornersUnorderedAndShowsThePositions)
{
    ImageWidget picker(desktop_, {QRect(0, 0, 1, 1), kLarge, kSmall, kFullDesktop});
    hover(picker, QPoint(160, 130));
    sendMouse(picker, QEvent::MouseButtonPress, QPoint(100, 100));
    sendMouse(picker, QEvent::MouseMove, QPoint(40, 30));

    const QImage shown = picker.grab().toImage();
    EXPECT_EQ(pixelAt(shown, QPoint(70, 60)), kLargeColour); // inside the drag: undimmed
    EXPECT_NE(pixelAt(shown, kSmall.center()), kSmallColour); // the hovered window no longer counts
    // Grows to the bounding box of the red text; the painted desktop has no colour with red above
    // 128, so it cannot match.
    QRect red;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c(shown.pixel(x, y));
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                red |= QRect(x, y, 1, 1);
        }
    }
    const QString text = QStringLiteral("Start Pos: X:100 Y:100 ;End Pos: X:40 Y:30;");
    const QFontMetrics metrics(picker.font());
    ASSERT_FALSE(red.isEmpty());
    EXPECT_NEAR(red.left(), 100, 3);
    EXPECT_NEAR(red.width(), metrics.horizontalAdvance(text), 4);
    // The text's baseline is at y 80, 20 above the press at 100, so its ink must stay between
    // ascent and descent around that line.
    EXPECT_GE(red.top(), 80 - metrics.ascent());
    EXPECT_LE(red.bottom(), 80 + metrics.descent());

    sendMouse(picker, QEvent::MouseButtonRelease, QPoint(40, 30));
    // The corners stay in drag order, press first: from x 100 to x 40 the width is -59, so users
    // of the rectangle must normalise it.
    EXPECT_EQ(picker.selectedRect().topLeft(), QPoint(100, 100));
    EXPECT_EQ(picker.selectedRect().bottomRight(), QPoint(40, 30));
}

TEST_F(ImageWidgetTest, EachPickerSeesOnlyItsOwnWindows)
{
    // Both pickers exist before either gets an event, so a window list shared between them would
    // give the same answer twice.
    ImageWidget first(desktop_, {QRect(0, 0, 1, 1), kLarge, kSmall, kFullDesktop});
    ImageWidget second(desktop_, {QRect(0, 0, 1, 1), kLarge, kFullDesktop});
    for (ImageWidget* picker : {&first, &second}) {
        hover(*picker, QPoint(160, 130));
        clickInPlace(*picker, QPoint(160, 130));
    }
    EXPECT_EQ(first.selectedRect().topLeft(), kSmall.topLeft());
    EXPECT_EQ(second.selectedRect().topLeft(), kLarge.topLeft());
    EXPECT_EQ(second.selectedRect().bottomRight(), kLarge.bottomRight());
}

// Off X11 there is no window list: the picker covers the desktop and offers only drags.
TEST_F(ImageWidgetTest, OffX11TheDesktopHasNoWindowsToClick)
{
    ImageWidget picker;
    EXPECT_EQ(picker.size(), QGuiApplication::primaryScreen()->virtualSize());
    hover(picker, QPoint(10, 10));
    clickInPlace(picker, QPoint(10, 10));
    // The bottom right corner of a null rectangle: nothing was selected.
    EXPECT_EQ(picker.selectedRect().bottomRight(), QPoint(-1, -1));
}

} // namespace
