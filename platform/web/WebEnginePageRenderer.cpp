#include "WebEnginePageRenderer.h"

#include "HttpOnlyPage.h"
#include "WebEngineStart.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>
#include <QWebEngineView>

// The view and its timer, on the GUI thread.
class WebEnginePageRenderer::PageHost : public QObject {
public:
    explicit PageHost(std::shared_ptr<Frames> frames) : frames_(std::move(frames))
    {
        view_.setPage(new HttpOnlyPage(&view_));
        view_.setAttribute(Qt::WA_DontShowOnScreen);
        timer_.setInterval(kFramePeriodMs);
        connect(&timer_, &QTimer::timeout, this, &PageHost::grab);
        connect(&view_, &QWebEngineView::loadFinished, this, &PageHost::loaded);
    }
    void load(const QUrl& url, const QSize& size)
    {
        view_.resize(size);
        view_.show();
        view_.load(url);
    }

private:
    // A page that could not be reached is not shown (the engine's own error page
    // would be): the material is told instead.
    void loaded(bool ok)
    {
        if (ok) {
            timer_.start();
            return;
        }
        timer_.stop();
        frames_->fail(QStringLiteral("%1 could not be loaded").arg(view_.url().toDisplayString()));
    }
    void grab()
    {
        const QImage picture = view_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::lock_guard<std::mutex> guard(frames_->mutex);
        frames_->latest = picture;
        ++frames_->number;
    }

    std::shared_ptr<Frames> frames_;
    QWebEngineView view_;
    QTimer timer_;
};

namespace {
// Runs the call on the GUI thread, later; false when there is no widget application.
template <typename Call>
bool onGuiThread(Call call)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    return QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}
} // namespace

WebEnginePageRenderer::WebEnginePageRenderer()
    : frames_(std::make_shared<Frames>()), host_(std::make_shared<PageHost*>(nullptr))
{
}

WebEnginePageRenderer::~WebEnginePageRenderer()
{
    // The host may not be made yet: the deletion is queued behind the making.
    onGuiThread([host = host_] { delete *host; });
}

void WebEnginePageRenderer::load(const QUrl& url, const QSize& size)
{
    if (!onGuiThread([frames = frames_, host = host_, url, size] {
            // A page the engine cannot show stays empty: the material fails, the player goes on.
            const QString reason = WebEngineStart::prepare();
            if (!reason.isEmpty()) {
                frames->fail(QStringLiteral("the web engine cannot start: %1").arg(reason));
                return;
            }
            *host = new PageHost(frames);
            (*host)->load(url, size);
        }))
        frames_->fail(QStringLiteral("no widget application renders web pages"));
}

QString WebEnginePageRenderer::failure()
{
    std::lock_guard<std::mutex> guard(frames_->mutex);
    return frames_->failure;
}

uint64_t WebEnginePageRenderer::takeFrame(uint64_t seen, QImage& frame)
{
    std::lock_guard<std::mutex> guard(frames_->mutex);
    if (frames_->number == seen)
        return seen;
    frame = frames_->latest;
    return frames_->number;
}

std::unique_ptr<IPageRenderer> createPageRenderer()
{
    return std::make_unique<WebEnginePageRenderer>();
}
