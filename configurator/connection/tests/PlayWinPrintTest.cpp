/*
 * Plays mouse and key gestures into the screen-area picker and checks the record of type, position
 * and size that the LED screen manager then holds. The fixture gives the picker a factory that
 * builds its overlay over a painted desktop and queues the current gesture with a zero timer. A
 * test therefore sets the gesture first and opens the overlay second. The gesture runs inside the
 * overlay's modal loop, and the record can be read as soon as the opening call returns.
 */
#include "PlayWinPrint.h"

#include "CentralHub.h"
#include "ImageWidget.h"
#include "LedScreenManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Passed to the overlay in this order. Escape yields kTopmost, the first entry, and a click at
// (400, 300), inside both kWindow and kBackdrop, yields kWindow. Only kBackdrop contains (1000,
// 900), and a click there is expected to give an empty rectangle.
const QRect kTopmost(0, 0, 1, 1);
const QRect kWindow(100, 100, 800, 600);
const QRect kBackdrop(0, 0, 1280, 1024);

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Derived from the button above, so the move in the middle of a drag reports no held button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// What the operator does in the overlay, from inside its modal run.
using Gesture = std::function<void(ImageWidget*)>;

// The points are captured by value because the gesture runs long after this call has returned.
Gesture drag(QPoint from, QPoint to)
{
    return [from, to](ImageWidget* overlay) {
        sendMouse(overlay, QEvent::MouseButtonPress, from);
        sendMouse(overlay, QEvent::MouseMove, to);
        sendMouse(overlay, QEvent::MouseButtonRelease, to);
    };
}

Gesture clickAt(QPoint at)
{
    return [at](ImageWidget* overlay) {
        sendMouse(overlay, QEvent::MouseMove, at);
        sendMouse(overlay, QEvent::MouseButtonPress, at);
        sendMouse(overlay, QEvent::MouseButtonRelease, at);
    };
}

Gesture escape()
{
    return [](ImageWidget* overlay) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &press);
    };
}

auto fields(const PlayWinMode& mode)
{
    // make_tuple copies the values, so a result kept in a variable is a snapshot that later
    // changes of the mode don't touch.
    return std::make_tuple(mode.type, mode.x, mode.y, mode.width, mode.height);
}

class PlayWinPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        manager = CentralHub::instance()->getLedScreenManager();
        // A picker over a made-up desktop whose gesture runs once the overlay is modal.
        picker = std::make_unique<PlayWinPrint>([this] {
            QPixmap desktop(kBackdrop.size());
            desktop.fill(Qt::gray);
            auto overlay = std::make_unique<ImageWidget>(desktop, QVector<QRect>{kTopmost, kWindow, kBackdrop});
            // The lambda reads the gesture member when the timer fires, so a test may assign it
            // after SetUp. With the overlay as context object the call is dropped if the overlay
            // dies first.
            QTimer::singleShot(0, overlay.get(), [this, target = overlay.get()] { gesture(target); });
            return overlay;
        });
        picker->show();
    }

    void TearDown() override
    {
        // The picker goes before the hub that holds the manager it writes to.
        picker.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    QTemporaryDir documents;
    LedScreenManager* manager = nullptr;
    std::unique_ptr<PlayWinPrint> picker;
    Gesture gesture;
    // The real desktop's size, which limits the spin boxes. It is unrelated to the painted
    // kBackdrop and varies with the machine, hence no fixed numbers in the expectations.
    const QRect desktop = ImageWidget::desktopRect();
};

TEST_F(PlayWinPrintTest, OpeningCapturesTheWholeDesktopAndASpinBoxChangesOnlyItsField)
{
    EXPECT_EQ(fields(manager->getPlayWinMode()), std::make_tuple(1, 0, 0, desktop.width(), desktop.height()));
    const PlayWinPrintForm& form = picker->form();
    EXPECT_EQ(form.spinWidth->value(), desktop.width());
    EXPECT_EQ(form.spinHeight->value(), desktop.height());
    EXPECT_EQ(form.spinWidth->maximum(), desktop.width());
    EXPECT_EQ(form.spinStartY->maximum(), desktop.height());

    form.spinWidth->setValue(640);
    EXPECT_EQ(fields(manager->getPlayWinMode()), std::make_tuple(1, 0, 0, 640, desktop.height()));
    form.spinStartY->setValue(7);
    EXPECT_EQ(fields(manager->getPlayWinMode()), std::make_tuple(1, 0, 7, 640, desktop.height()));
}

TEST_F(PlayWinPrintTest, CancelHandsOverTheOwnPrintAreaAndOkTheRectangleAndBothHide)
{
    picker->form().btnCancel->click();
    EXPECT_EQ(fields(manager->getPlayWinMode()), std::make_tuple(-1, 0, 0, desktop.width(), desktop.height()));
    EXPECT_FALSE(picker->isVisible());

    picker->show();
    picker->form().btnOk->click();
    EXPECT_EQ(fields(manager->getPlayWinMode()), std::make_tuple(1, 0, 0, desktop.width(), desktop.height()));
    EXPECT_FALSE(picker->isVisible());
}

// A player command replaces the picker while the operator picks: the old one lives
// until the pick has ended, hands nothing over, and then goes.
TEST_F(PlayWinPrintTest, APickerRetiredDuringThePickOutlivesItAndDropsIt)
{
    const auto opened = fields(manager->getPlayWinMode());
    // The fixture gives up ownership because a retired picker deletes itself; a unique_ptr would
    // delete it a second time.
    PlayWinPrint* running = picker.release();
    const QPointer<PlayWinPrint> retired(running);
    bool aliveAfterNestedLoop = false;
    gesture = [&](ImageWidget* overlay) {
        running->retire();
        QEventLoop nested;
        QTimer::singleShot(0, &nested, &QEventLoop::quit);
        nested.exec();
        aliveAfterNestedLoop = !retired.isNull();
        drag({100, 50}, {300, 250})(overlay);
    };
    running->slotScreenShot();

    EXPECT_TRUE(aliveAfterNestedLoop);
    EXPECT_EQ(fields(manager->getPlayWinMode()), opened) << "the pick is dropped";
    // No event loop runs at this level, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(retired.isNull());
}

struct PickCase {
    const char* name;
    Gesture gesture;
    PlayWinMode handedOver;
};

TEST_F(PlayWinPrintTest, APickHandsOverItsRectangleUnclampedAndTheSpinBoxesClampIt)
{
    // Both corners count: from x 100 to 300 is 300 - 100 + 1 = 201 wide, and from 300 back to 100
    // is 100 - 300 + 1 = -199. The record keeps -199 while the spin box shows 0.
    const PickCase cases[] = {
        {"drag", drag({100, 50}, {300, 250}), {1, 100, 50, 201, 201}},
        {"click on a window", clickAt({400, 300}), {1, 100, 100, 800, 600}},
        {"escape keeps the first selection", escape(), {1, 0, 0, 1, 1}},
        {"click on nothing", clickAt({1000, 900}), {1, 0, 0, 0, 0}},
        {"drag up and left", drag({300, 250}, {100, 50}), {1, 300, 250, -199, -199}},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        gesture = c.gesture;
        picker->form().btnSelect->click();
        const PlayWinMode mode = manager->getPlayWinMode();
        EXPECT_EQ(fields(mode), fields(c.handedOver));
        const PlayWinPrintForm& form = picker->form();
        EXPECT_EQ(form.spinWidth->value(), qBound(0, mode.width, desktop.width()));
        EXPECT_EQ(form.spinHeight->value(), qBound(0, mode.height, desktop.height()));
        EXPECT_TRUE(picker->isVisible()) << "the picker stays open after a pick";
    }
}

// Showing the clamped values raises no slot, so the record stays as picked until
// the operator changes a field; then the spin boxes take over again.
TEST_F(PlayWinPrintTest, TheSpinBoxesAreReconnectedAfterAPick)
{
    gesture = drag({300, 250}, {100, 50});
    picker->form().btnSelect->click();
    picker->form().spinStartX->setValue(5);
    // Only x follows the spin box. The sizes stay at -199 although their boxes show 0.
    EXPECT_EQ(fields(manager->getPlayWinMode()), std::make_tuple(1, 5, 250, -199, -199));
}

} // namespace
