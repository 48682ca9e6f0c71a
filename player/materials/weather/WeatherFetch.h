#pragma once

#include "StagedAnswer.h"
#include "WeatherService.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QPointer>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QNetworkAccessManager;

// Requests to the weather service made one after the other on the weather
// requests' thread, so that the thread that wants the answers never waits for the
// network. Each request has the service's time limit; the first answer that is not
// accepted ends them (the service is taken as silent, or as refusing the place). The
// answers are staged there and handed to their sinks by whoever takes them, on its
// own thread.
//
// done is called on the requests' thread once they ended, unless the fetch was
// cancelled before: after cancel returns it is never called, and the request in
// flight is abandoned.
class WeatherFetch : public std::enable_shared_from_this<WeatherFetch> {
public:
    // targets: a path and query after the service's address each; an empty one is
    // a request refused without asking.
    static std::shared_ptr<WeatherFetch> start(const WeatherService& service, std::vector<std::string> targets,
                                               std::function<void()> done);

    bool isDone() const;
    // The answers accepted, in the order asked: all of them, or those before the
    // first that was not. Taken once.
    std::vector<StagedAnswer> takeAnswers();
    void cancel();

    WeatherFetch(const WeatherService& service, std::vector<std::string> targets, std::function<void()> done);

private:
    // On the requests' thread.
    void askNext(QNetworkAccessManager& manager);
    void answered(const QByteArray& body, QNetworkAccessManager& manager);
    void end();

    const WeatherService service_;
    const std::vector<std::string> targets_;
    mutable std::mutex mutex_;
    std::function<void()> done_;
    std::vector<StagedAnswer> answers_;
    bool ended_ = false;
    bool cancelled_ = false;
    // The requests' thread's own. A thread that ends drops its replies: a fetch it
    // leaves behind must not reach the one it had in flight.
    QPointer<QNetworkReply> inFlight_;
};
