/*
 * Works through a list of service paths as a chain of jobs on the requests' thread. askNext sends
 * one request, answered stages its body and calls askNext again, and end closes the chain. The
 * mutex covers the answers, the callback and both flags, which the caller's thread uses too. The
 * reply in flight is used on the requests' thread alone and needs no lock.
 */
#include "WeatherFetch.h"

#include "HttpGet.h"
#include "HttpRequest.h"
#include "WeatherRequests.h"
#include "WeatherWebClient.h"

#include <QNetworkReply>

std::shared_ptr<WeatherFetch> WeatherFetch::start(const WeatherService& service, std::vector<std::string> targets,
                                                  std::function<void()> done)
{
    auto fetch = std::make_shared<WeatherFetch>(service, std::move(targets), std::move(done));
    // The job holds a shared_ptr, so the fetch lives until the job has run even if the caller
    // drops its own pointer.
    WeatherRequests::post([fetch](QNetworkAccessManager& manager) { fetch->askNext(manager); });
    return fetch;
}

WeatherFetch::WeatherFetch(const WeatherService& service, std::vector<std::string> targets, std::function<void()> done)
    : service_(service), targets_(std::move(targets)), done_(std::move(done))
{
}

bool WeatherFetch::isDone() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return ended_;
}

std::vector<StagedAnswer> WeatherFetch::takeAnswers()
{
    std::lock_guard<std::mutex> guard(mutex_);
    // To be called once isDone is true: askNext takes its index from answers_.size(), so emptying
    // the vector in mid-run would send it back to the first target.
    return std::move(answers_);
}

void WeatherFetch::cancel()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (cancelled_)
            return;
        cancelled_ = true;
        done_ = nullptr;
        if (ended_)
            return;
    }
    // The reply belongs to the requests' thread, so the abort is posted there. cancelled_ is
    // already set by then, which makes a late answered return without asking further.
    WeatherRequests::post([self = shared_from_this()](QNetworkAccessManager&) {
        if (self->inFlight_)
            self->inFlight_->abort();
    });
}

void WeatherFetch::askNext(QNetworkAccessManager& manager)
{
    size_t next = 0;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (cancelled_)
            return;
        // The count of stored answers is the index of the next target: with two stored,
        // targets_[2] follows.
        next = answers_.size();
    }
    if (next == targets_.size() || targets_[next].empty()) {
        end();
        return;
    }
    // The address ends with "/" and every path begins with one: the service is
    // reached with the two slashes between "cws" and "api".
    const QUrl url(QString::fromStdString(service_.address() + targets_[next]), QUrl::StrictMode);
    inFlight_ = HttpRequest::start(manager, url, service_.timeoutMs, HttpGet::kDefaultMaxBytes,
                                   [self = shared_from_this(), &manager](const QByteArray& body) {
                                       self->answered(body, manager);
                                   });
    if (!inFlight_)
        end();
}

void WeatherFetch::answered(const QByteArray& body, QNetworkAccessManager& manager)
{
    inFlight_ = nullptr;
    StagedAnswer staged;
    const bool accepted = !body.isEmpty() && WeatherWebClient::stageAnswer(body.toStdString(), staged);
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (cancelled_)
            return;
        if (accepted)
            answers_.push_back(std::move(staged));
    }
    if (accepted)
        askNext(manager);
    else
        end();
}

// done_ runs with the mutex held, and the mutex is not recursive: a callback that calls isDone,
// takeAnswers or cancel on this fetch would deadlock.
void WeatherFetch::end()
{
    std::lock_guard<std::mutex> guard(mutex_);
    ended_ = true;
    // Under the lock, so that a cancel either comes first or waits for it.
    if (done_)
        done_();
}
