#pragma once

#include <functional>

class QNetworkAccessManager;

// The thread every request of the weather service made off its caller's thread runs
// on, with a network access manager and an event loop of its own. It starts at the
// first job; it ends as the application object goes, at once: a request in flight
// is dropped, never waited for, and jobs given while it goes are not run.
namespace WeatherRequests {

using Job = std::function<void(QNetworkAccessManager& manager)>;

// Runs the job on the requests' thread, after the jobs given before it.
void post(Job job);

} // namespace WeatherRequests
