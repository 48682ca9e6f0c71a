/*
 * Sends one GET and brings its endings together in the finished handler, the one place that calls
 * done. The deadline and the size check report nothing themselves: they abort the reply, which
 * makes it finish with an error.
 */
#include "HttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace HttpRequest {

bool isFetchable(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("http");
}

QNetworkReply* start(QNetworkAccessManager& manager, const QUrl& url, int timeoutMs, qint64 maxBytes, Done done)
{
    if (!isFetchable(url))
        return nullptr;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    // Shared by the two handlers below, which both outlive this call.
    const auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes, tooLarge](qint64 received, qint64) {
        if (received > maxBytes) {
            *tooLarge = true;
            // abort() may emit finished before it returns, so the flag has to be set first.
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, deadline, maxBytes, tooLarge, done = std::move(done)] {
        deadline->stop();
        QByteArray body;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An unfollowed redirect finishes without an error, so the status must be checked as well;
        // anything but 200 leaves the body empty.
        if (!*tooLarge && reply->error() == QNetworkReply::NoError && status == 200)
            body = reply->readAll();
        if (body.size() > maxBytes)
            body.clear();
        // The reply's own connections stay: an abort still reaches the connection
        // that carries it, after this, and frees it.
        reply->deleteLater();
        done(body);
    });
    deadline->start(timeoutMs);
    return reply;
}

} // namespace HttpRequest
