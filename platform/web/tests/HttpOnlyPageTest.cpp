#include "HttpOnlyPage.h"

#include "LocalHttpServer.h"
#include "MessageLog.h"

#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

constexpr int kLoadMs = 60000;

// A page served over http that then goes elsewhere on its own stays where it is;
// one that goes to another http page gets there.
TEST(HttpOnlyPage, APageThatNavigatesOnItsOwnStaysOnHttp)
{
    LocalHttpServer server;
    ASSERT_NE(server.port(), 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    const struct {
        const char* name;
        QByteArray script;
        QString lands; // empty: the first page stays
    } cases[] = {
        {"by script", "location.href = 'ftp://127.0.0.1:9/x';", {}},
        {"by a refresh", "document.write('<meta http-equiv=\"refresh\" content=\"0; url=ftp://127.0.0.1:9/y\">');", {}},
        {"to another http page", "location.href = '/second';", base + QStringLiteral("/second")},
    };
    server.setAnswer(QStringLiteral("/second"), "<html><body>second</body></html>", "text/html");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setAnswer(QStringLiteral("/first"), "<html><body><script>" + c.script + "</script></body></html>",
                         "text/html");
        MessageLog log;
        QWebEngineView view;
        auto* page = new HttpOnlyPage(&view);
        view.setPage(page);
        page->load(QUrl(base + QStringLiteral("/first")));
        if (c.lands.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return log.mentions(QStringLiteral("navigation refused")); }, kLoadMs));
            EXPECT_EQ(page->url().toString(), base + QStringLiteral("/first"));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.targets().contains(QStringLiteral("/second")); }, kLoadMs));
            EXPECT_TRUE(QTest::qWaitFor([&] { return page->url().toString() == c.lands; }, kLoadMs));
            EXPECT_FALSE(log.mentions(QStringLiteral("navigation refused")));
        }
    }
}

} // namespace
