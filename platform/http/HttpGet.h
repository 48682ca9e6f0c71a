#pragma once

#include <QByteArray>
#include <QUrl>

// One synchronous HTTP/1.1 GET: the calling thread waits for the whole reply body.
//
// Each call makes its own network access manager and runs a local event loop on the
// calling thread (any thread, with or without a Qt event loop of its own), so calls
// from different threads never share state; while it waits, the thread's other
// events (not user input) are still delivered. A request is given up after timeoutMs,
// and a body longer than maxBytes is refused, so a peer can neither hold the caller
// nor make it buffer without bound. Every failure (no answer in time, an HTTP or
// transport error, a body over the limit) gives an empty body, as the callers expect.
class HttpGet {
public:
    static constexpr int kDefaultTimeoutMs = 5000;
    static constexpr qint64 kDefaultMaxBytes = 4 * 1024 * 1024;

    explicit HttpGet(int timeoutMs = kDefaultTimeoutMs, qint64 maxBytes = kDefaultMaxBytes);

    QByteArray get(const QUrl& url) const;

private:
    int timeoutMs_;
    qint64 maxBytes_;
};
