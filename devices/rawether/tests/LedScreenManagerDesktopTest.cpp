#include "AllocationCounter.h"
#include "DesktopPainter.h"
#include "DesktopPrintCase.h"
#include "FakeRawLink.h"
#include "FrameTestPatterns.h"
#include "LinkCapture.h"
#include "RawEtherLinkOnVeth.h"
#include "WaitUntil.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QRasterWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <thread>

namespace {

// A window at a known place showing pixels no two nearby of which are alike,
// outside any window manager's control.
class PatternWindow : public QRasterWindow {
public:
    explicit PatternWindow(const QRect& geometry)
    {
        setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        setGeometry(geometry);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, DesktopPrintCase::distinctPixels(size()));
    }
};

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The configurator sending the desktop, on a real X server (Xvfb) that shares
// memory with it: the print area as it is, with its colours scaled, and the play
// window stretched to the print area. Each picture is what the window there shows,
// stretched by Qt's fast scaling, through the colour tables; once the first is
// made, a picture costs no page fault and no allocation but the X connection's
// small ones, none of a picture's size.
TEST(LedScreenManagerOnTheDesktop, PicturesCostNoPageFaultAndNoAllocationOfAPicture)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QRect area(40, 30, 640, 360);
    PatternWindow window(area);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FakeRawLink link;
    LedScreenManager manager(SystemClock::instance(), nullptr, FrameTestPatterns::blockName());
    manager.setupCommunicationInterface(&link);
    manager.setScreenPrintX(area.x());
    manager.setScreenPrintY(area.y());
    const DesktopPrintCase cases[] = {
        {"the print area", {0, 0, 0, 0, 0}, area.size(), 255, 255, 255},
        {"the print area, colours scaled", {0, 0, 0, 0, 0}, area.size(), 200, 255, 64},
        {"the play window stretched, colours scaled", {1, area.x(), area.y(), area.width(), area.height()},
         QSize(800, 450), 10, 128, 255},
    };
    for (const DesktopPrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(manager);
        const QImage expected = c.expected(DesktopPrintCase::distinctPixels(area.size()), manager);
        int wrong = 0;
        const auto connection = QObject::connect(&manager, &LedScreenManager::signalSendScreenImage,
                                                 [&](QImage* picture) { wrong += *picture != expected; });
        // The window shows once the server has drawn it.
        ASSERT_TRUE(waitUntil([&] {
            wrong = 0;
            manager.sendScreenImage();
            return wrong == 0;
        }));
        constexpr int kPictures = 40;
        const long faultsBefore = minorFaults();
        const AllocationCounter allocations;
        for (int i = 0; i < kPictures; ++i)
            manager.sendScreenImage();
        const long faults = minorFaults() - faultsBefore;
        EXPECT_EQ(wrong, 0);
        EXPECT_LT(faults, kPictures / 2);
        // The X connection's replies and bookkeeping, a few hundred bytes each.
        EXPECT_LT(allocations.largest(), 4096u);
        std::printf("%s: %.2f page faults, %.2f allocations per picture, the largest %zu bytes\n", c.what,
                    double(faults) / kPictures, double(allocations.count()) / kPictures, allocations.largest());
        QObject::disconnect(connection);
    }
}

// The configurator sending the desktop's print area on a veth pair, ticked by
// hand, while another program paints: what it paints in the area between two ticks
// is on the wire in the picture of the next tick. Ticks with nothing painted
// there send the same rows again, the desktop not read: the picture handed over
// is the same one, unchanged.
TEST(LedScreenManagerOnTheDesktop, WhatIsPaintedBetweenTicksIsOnTheWireAtTheNextTick)
{
    // Without the transport's diagnostics of every frame.
    QLoggingCategory::setFilterRules(QStringLiteral("orvexa.rawether.debug=false"));
    RawVethLink veth;
    if (!veth.unavailableReason().isEmpty())
        GTEST_SKIP() << veth.unavailableReason().toStdString();
    ASSERT_TRUE(veth.error().isEmpty()) << veth.error().toStdString();
    const std::unique_ptr<RawEtherLink> link = rawEtherLinkOn(veth);
    link->networkDevicesOpen(0);
    // The windows of earlier tests are gone before the desktop is painted.
    QGuiApplication::sync();
    const QRect area(300, 200, 400, 6);
    DesktopPainter painter;
    ASSERT_TRUE(painter.isConnected());
    painter.paint(area, 0x000000);
    LedScreenManager manager(SystemClock::instance(), nullptr, FrameTestPatterns::blockName());
    manager.setupCommunicationInterface(link.get());
    QObject::connect(&manager, &LedScreenManager::signalSendScreenImage, link.get(),
                     &RawEtherLink::slotSendScreenImage);
    std::vector<qint64> handedOver;
    QObject::connect(&manager, &LedScreenManager::signalSendScreenImage,
                     [&](QImage* picture) { handedOver.push_back(picture->cacheKey()); });
    manager.setScreenPrintX(area.x());
    manager.setScreenPrintY(area.y());
    manager.setScreenPrintWidth(area.width());
    manager.setScreenPrintHeight(area.height());
    const int count = LinkCapture::framesOfPicture(area.width(), area.height());
    const auto tick = [&] {
        // A picture offered while the last one is still going out is dropped.
        QDeadlineTimer deadline(hangDeadlineMs());
        while (link->hasUnwrittenFrames() && !deadline.hasExpired())
            std::this_thread::yield();
        manager.frameTick();
        return LinkCapture::frames(veth.peer(), count);
    };
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    ASSERT_EQ(LinkCapture::checkRows(tick(), 4, expected).toStdString(), "");

    const DesktopPaint cases[] = {
        {"inside", QRect(310, 201, 30, 3), 0xFF2040, true},
        {"beside", QRect(area.right() + 1, 200, 40, 6), 0x10F020, false},
        {"across the edge", QRect(650, 190, 100, 12), 0xF0F010, true},
        {"over the whole", area, 0x123456, true},
    };
    constexpr int kTicksUnchanged = 5;
    for (const DesktopPaint& c : cases) {
        SCOPED_TRACE(c.what);
        painter.paint(c.painted, c.colour);
        if (c.shows)
            QPainter(&expected).fillRect(c.painted.translated(-area.topLeft()), QColor(c.colour));
        const size_t first = handedOver.size();
        for (int i = 0; i <= kTicksUnchanged; ++i)
            EXPECT_EQ(LinkCapture::checkRows(tick(), 4, expected).toStdString(), "") << "tick " << i;
        ASSERT_EQ(handedOver.size(), first + kTicksUnchanged + 1);
        EXPECT_EQ(std::count(handedOver.begin() + long(first), handedOver.end(), handedOver[first]),
                  kTicksUnchanged + 1)
            << "the desktop was read again with nothing painted";
        EXPECT_EQ(handedOver[first] != handedOver[first - 1], c.shows) << "read anew";
    }
}

} // namespace
