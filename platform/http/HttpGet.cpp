#include "HttpGet.h"

#include "HttpRequest.h"

#include <QEventLoop>
#include <QNetworkAccessManager>

HttpGet::HttpGet(int timeoutMs, qint64 maxBytes) : timeoutMs_(timeoutMs), maxBytes_(maxBytes)
{
}

QByteArray HttpGet::get(const QUrl& url) const
{
    // Declared before the manager, which may still end its reply as it goes.
    QByteArray body;
    bool ended = false;
    QEventLoop loop;
    QNetworkAccessManager manager;
    const QNetworkReply* reply = HttpRequest::start(manager, url, timeoutMs_, maxBytes_, [&](const QByteArray& answer) {
        body = answer;
        ended = true;
        loop.quit();
    });
    if (!reply)
        return {};
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A loop left before the end (the application quits) gives no body.
    return ended ? body : QByteArray();
}
