#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// One HTTP/1.1 GET on a network access manager, ended in the manager's thread by
// its event loop: given up after timeoutMs, refused once its body passes maxBytes,
// and never redirected (the service answers where it is asked). done gets the body,
// or an empty one for every failure (no answer in time, an HTTP or transport error,
// a body over the limit, an abort), once.
namespace HttpRequest {

using Done = std::function<void(const QByteArray& body)>;

bool isFetchable(const QUrl& url);

// The reply in flight, which the caller may abort (done then gets an empty body)
// until done was called; the manager deletes it after. Null, and done never called,
// for an address that is not an http one.
QNetworkReply* start(QNetworkAccessManager& manager, const QUrl& url, int timeoutMs, qint64 maxBytes, Done done);

} // namespace HttpRequest
