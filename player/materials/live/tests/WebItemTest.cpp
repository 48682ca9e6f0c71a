/*
 * Tests the web material from address to pixels, with a small HTTP server in the test's own
 * process. The page tests start a WebItem through WebPage::play and then alternate waiting with
 * short runs of the engine, since the page arrives in real time while the material only moves on
 * when it is stepped. The address rules are checked on their own through the static pageAddress,
 * without a screen.
 */
#include "WaitUntil.h"
#include "live/WebItem.h"
#include "playback/tests/PlaybackFixture.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Serves one page to every request, on 127.0.0.1, and counts the requests.
class PageServer : public QObject {
public:
    explicit PageServer(QByteArray page) : page_(std::move(page))
    {
        // No port is given, so the system picks a free one, which address() reads back.
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString address() const { return QString("http://127.0.0.1:%1/page.html").arg(server_.serverPort()); }
    int requests = 0;

private:
    void answer(QTcpSocket* socket)
    {
        // A request may arrive in pieces. It is gathered until the blank line that ends its
        // headers, so it is counted and answered once.
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n"))
            return;
        request_.clear();
        ++requests;
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(page_.size())
                      + "\r\nConnection: close\r\n\r\n" + page_);
        // The socket closes only after the bytes still waiting have been written, so the answer is
        // not cut off.
        socket->disconnectFromHost();
    }
    QTcpServer server_;
    QByteArray page_;
    QByteArray request_;
};

class WebPage : public PlaybackFixture {
protected:
    // The record is filled in before the screen plays the act, because WebItem::start reads the
    // url from it.
    WebItem* play(const QString& url)
    {
        attach();
        Act* act = addAct(false);
        window = addWindow(act, {0, 0, 100, 100});
        auto* web = new WebItem();
        web->data().itemtype = 29;
        web->data().url = url.toStdString();
        window->addMaterial(web);
        EXPECT_EQ(screen->play(act), 0);
        return web;
    }
    ActContent* window = nullptr;
};

TEST_F(WebPage, APageFromTheNetworkIsRenderedIntoItsWindow)
{
    PageServer server("<html><body style='margin:0;background:#00ff00'></body></html>");
    WebItem* web = play(server.address());
    // Each try runs 40 ms, the material's kRefreshMs, so a frame that has arrived is picked up
    // within a try or so.
    EXPECT_TRUE(waitUntil([&] {
        run(40);
        return sink.pixel(50, 50) == kGreen;
    }, hangDeadlineMs()));
    // A point near the bottom left corner: the page has no margin and must fill the whole 100 x
    // 100 window.
    EXPECT_EQ(sink.pixel(1, 98), kGreen);
    EXPECT_EQ(sink.pixel(150, 50), 0u) << "nothing outside the window";
    EXPECT_GE(server.requests, 1);
    run(600000);
    EXPECT_EQ(window->currentMaterial(), web) << "a web page never finishes by itself";
}

// The address goes to the engine thread-free renderer only in these forms.
TEST(WebPageAddress, OnlyHttpAndHttpsAreLoadedAndABareHostIsHttp)
{
    // An empty loaded means rejected: pageAddress then returns a default QUrl, whose text is
    // empty. The upper-case row comes back in lower case because QUrl normalises scheme and host.
    const struct {
        const char* url;
        const char* loaded;
    } cases[] = {
        {"www.example.org", "http://www.example.org"},
        {"  https://example.org/a?b=c ", "https://example.org/a?b=c"},
        {"HTTP://Example.org", "http://example.org"},
        {"127.0.0.1:8080/page", "http://127.0.0.1:8080/page"},
        {"localhost:8080", "http://localhost:8080"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"data:text/html,<b>x</b>", ""},
        {"ftp://example.org/file", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebItem::pageAddress(c.url).toString(), QString(c.loaded)) << c.url;
}

// Not loaded: the play fails and shows nothing for a while, then starts again.
TEST_F(WebPage, AnAddressThatIsNotLoadedShowsNoPageAndFailsItsPlay)
{
    root.config().mEnblelayerlog = true;
    for (const QString& url : {QString("file:///etc/passwd"), QString("javascript:document.body.style.background='red'")}) {
        WebItem* web = play(url);
        // The wait is expected to run out: no try within 1500 ms may find a coloured pixel. The
        // pixel is looked at only once a frame has come.
        EXPECT_FALSE(waitUntil([&] {
            run(40);
            return sink.frames() > 0 && sink.pixel(50, 50) != 0;
        }, 1500)) << url.toStdString();
        EXPECT_TRUE(web->failed());
        screen->stopPlay();
        engine.runPending();
        const std::vector<PlayLog> plays = web->takePlayLogs();
        for (const PlayLog& play : plays)
            EXPECT_TRUE(play.failed);
    }
}

// A page that cannot be reached fails its play (nothing listens at its port): the
// window goes on to its next material after a while, the play logged as failed.
TEST_F(WebPage, APageThatCannotBeReachedFailsAndTheWindowGoesOn)
{
    root.config().mEnblelayerlog = true;
    // Listening for a moment finds a port that was free; once closed, connections to it are
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString url = QString("http://127.0.0.1:%1/page.html").arg(closed.serverPort());
    closed.close();
    WebItem* web = play(url);
    // Added while the web page is already playing, so the window has somewhere to go when the
    // failed play ends.
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    EXPECT_TRUE(waitUntil([&] {
        run(40);
        return web->failed();
    }, hangDeadlineMs()));
    // The failed play is held for this long before the window moves on.
    run(Material::kUnknownPlayPeriodMs);
    EXPECT_EQ(window->currentMaterial(), after);
    const std::vector<PlayLog> plays = web->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
}

} // namespace
