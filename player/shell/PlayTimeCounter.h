#pragma once

#include <QString>

// The play time shown by the classic play bar: hours (not limited), minutes and
// seconds, as text "hh:mm:ss" with at least two digits each.
class PlayTimeCounter {
public:
    // One second more; returns the new text.
    QString tick();
    void reset() { hours_ = minutes_ = seconds_ = 0; }
    // Sets the counters from a text "hh:mm:ss" (a part that is no number counts 0).
    void freeze(const QString& text);
    QString text() const;

private:
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
};
