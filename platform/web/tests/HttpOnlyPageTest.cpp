#include "HttpOnlyPage.h"

#include "LocalHttpServer.h"
#include "MessageLog.h"
#include "WaitUntil.h"

#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

const int kLoadMs = hangDeadlineMs();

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
        {"to a data: address", "location.href = 'data:text/html,elsewhere';", {}},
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

// Ordinary pages fill their frames from about:blank, data: and blob: addresses: those
// frames load, each telling the page so.
TEST(HttpOnlyPage, FramesOfAPageMayHoldBlankDataAndBlobDocuments)
{
    LocalHttpServer server;
    ASSERT_NE(server.port(), 0);
    // Within the page's own script, so its end tag is escaped.
    const QByteArray tell = "<script>parent.postMessage(\"loaded\", \"*\")<\\/script>";
    const struct {
        const char* name;
        QByteArray script; // makes the frame f and gives it its address
    } cases[] = {
        {"about:blank", "f.src = 'about:blank'; f.onload = () => { if (f.contentDocument.URL == 'about:blank') "
                        "document.title = 'loaded'; };"},
        {"data:", "f.src = 'data:text/html," + tell + "';"},
        {"blob:", "f.src = URL.createObjectURL(new Blob(['" + tell + "'], {type: 'text/html'}));"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setAnswer(QStringLiteral("/framed"),
                         "<html><body><script>addEventListener('message', e => { document.title = e.data; });"
                         "const f = document.createElement('iframe');"
                             + c.script + "document.body.appendChild(f);</script></body></html>",
                         "text/html");
        MessageLog log;
        QWebEngineView view;
        auto* page = new HttpOnlyPage(&view);
        view.setPage(page);
        page->load(QUrl(QStringLiteral("http://127.0.0.1:%1/framed").arg(server.port())));
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->title() == QLatin1String("loaded"); }, kLoadMs));
        EXPECT_FALSE(log.mentions(QStringLiteral("navigation refused")));
    }
}

} // namespace
