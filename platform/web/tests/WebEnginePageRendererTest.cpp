#include "IPageRenderer.h"
#include "LocalHttpServer.h"
#include "MessageLog.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QTest>

#include <thread>

namespace {

// Made, loaded and dropped on a thread of its own, like a material on the engine's
// thread, while the GUI thread renders: neither call waits for the GUI thread.
TEST(WebEnginePageRenderer, RendersForAnotherThreadWithoutMakingItWait)
{
    LocalHttpServer server;
    server.setAnswer(QStringLiteral("/green"), "<body style='margin:0;background:#00ff00'></body>", "text/html");
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/green").arg(server.port()));
    std::unique_ptr<IPageRenderer> renderer;
    std::thread([&] {
        renderer = createPageRenderer();
        renderer->load(address, QSize(80, 60));
    }).join();
    uint64_t seen = 0;
    QImage page;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        seen = renderer->takeFrame(seen, page);
        return seen > 0 && (page.pixel(40, 30) & 0xFFFFFF) == 0x00FF00u;
    }, hangDeadlineMs()));
    EXPECT_EQ(page.size(), QSize(80, 60));
    EXPECT_EQ(renderer->takeFrame(seen, page), seen) << "nothing newer yet";
    std::thread([&] { renderer.reset(); }).join();
    QTest::qWait(0); // the view is deleted here, on the GUI thread
}

// Only http and https pages are shown: another address is not loaded at all.
TEST(WebEnginePageRenderer, OtherAddressesAreNotLoaded)
{
    MessageLog log;
    std::unique_ptr<IPageRenderer> renderer = createPageRenderer();
    renderer->load(QUrl("data:text/html,<body></body>"), QSize(80, 60));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.mentions(QStringLiteral("navigation refused")); }, hangDeadlineMs()));
}

TEST(WebEnginePageRenderer, NoFrameBeforeThePageHasLoaded)
{
    std::unique_ptr<IPageRenderer> renderer = createPageRenderer();
    QImage page;
    EXPECT_EQ(renderer->takeFrame(0, page), 0u);
    EXPECT_TRUE(page.isNull());
}

} // namespace
