#include "NestedLoopDeletion.h"
#include "TestApplication.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window that its opener deletes once it is closed, and that waits in a nested
// event loop; what it does after the loop needs it alive.
class WaitingWindow : public QWidget {
public:
    // Runs a nested loop in which during() happens; true when the window was
    // still there after the loop.
    bool waitWhile(const std::function<void()>& during)
    {
        const QPointer<WaitingWindow> alive(this);
        const dialogs::NestedLoopDeletion::Loop wait(deletion);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            during();
            // What a longer wait would also have handled meanwhile.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            loop.quit();
        });
        loop.exec();
        return !alive.isNull();
    }

    dialogs::NestedLoopDeletion deletion{*this};
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (deletion.deferClose(event))
            return;
        ++closes;
        deleteLater(); // as its opener would
        QWidget::closeEvent(event);
    }
};

void runPostedEvents()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(NestedLoopDeletionTest, ACloseDuringAWaitComesOnceTheWaitIsOver)
{
    ensureApplication<QApplication>();
    auto* window = new WaitingWindow;
    window->show();
    const QPointer<WaitingWindow> alive(window);

    EXPECT_TRUE(window->waitWhile([window] { QCoreApplication::postEvent(window, new QCloseEvent); }));
    EXPECT_EQ(window->closes, 0);
    EXPECT_TRUE(window->isVisible()) << "the close was ignored meanwhile";
    runPostedEvents();
    EXPECT_TRUE(alive.isNull()) << "closed and deleted after the wait";
}

TEST(NestedLoopDeletionTest, ARetiredWindowGoesAfterItsLastWaitAndACloseWithoutWaitAtOnce)
{
    ensureApplication<QApplication>();
    auto* window = new WaitingWindow;
    const QPointer<WaitingWindow> alive(window);
    EXPECT_TRUE(window->waitWhile([window] {
        EXPECT_TRUE(window->waitWhile([window] { window->deletion.retire(); }));
        EXPECT_TRUE(window->deletion.retired());
    }));
    runPostedEvents();
    EXPECT_TRUE(alive.isNull());

    auto* idle = new WaitingWindow;
    const QPointer<WaitingWindow> idleAlive(idle);
    idle->show();
    idle->close();
    EXPECT_EQ(idle->closes, 1);
    runPostedEvents();
    EXPECT_TRUE(idleAlive.isNull());
}

} // namespace
