/*
 * Plays a web page by polling a renderer and copying its newer pictures to the window's surface.
 * start checks the address and creates the renderer, work asks it for a failure or a frame, and
 * stop drops it. shownFrame_ keeps the number of the last frame copied, so an unchanged page is
 * not drawn again.
 */
#include "live/WebItem.h"

#include "IPageRenderer.h"
#include "surface/DisplaySub.h"

#include <QPainter>
#include <QRegularExpression>

WebItem::WebItem() = default;
WebItem::~WebItem() = default;

// "localhost:8080" starts like a scheme too: a colon followed by a digit is a port.
QUrl WebItem::pageAddress(const std::string& url)
{
    const QString text = QString::fromStdString(url).trimmed();
    static const QRegularExpression scheme("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)");
    const QRegularExpressionMatch match = scheme.match(text);
    // "javascript:alert(1)" matches and keeps its own scheme, so the check below rejects it
    // instead of it becoming an http address.
    const QUrl address(match.hasMatch() ? text : "http://" + text, QUrl::StrictMode);
    const QString name = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (name != "http" && name != "https"))
        return QUrl();
    return address;
}

int WebItem::start()
{
    Material::start();
    renderer_.reset();
    shownFrame_ = 0;
    const QUrl address = pageAddress(data().url);
    DisplaySub* target = surface();
    if (address.isEmpty())
        return fail(QStringLiteral("%1: only http and https addresses are loaded").arg(QString::fromStdString(data().url)));
    if (target) {
        renderer_ = createPageRenderer();
        renderer_->load(address, target->rect().size());
    }
    return 1;
}

int WebItem::work()
{
    if (failed())
        return holdFailure();
    QImage page;
    DisplaySub* target = surface();
    // Without a surface start makes no renderer, and the steps go on idle.
    if (!renderer_ || !target)
        return kRefreshMs;
    const QString failure = renderer_->failure();
    // failure is a string of its own, so it can still be reported after the renderer is gone.
    if (!failure.isEmpty()) {
        renderer_.reset();
        return fail(failure);
    }
    const uint64_t latest = renderer_->takeFrame(shownFrame_, page);
    if (latest == shownFrame_)
        return kRefreshMs;
    shownFrame_ = latest;
    QImage& back = target->beginDraw();
    QPainter painter(&back);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), page);
    // The painter has to let go of the back buffer before endDraw commits it.
    painter.end();
    target->endDraw(true);
    return kRefreshMs;
}

void WebItem::stop()
{
    renderer_.reset();
    Material::stop();
}
