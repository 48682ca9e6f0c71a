#pragma once

#include <QImage>
#include <QRegion>

// Makes the picture of an output's surface just before the output takes it, instead
// of on a schedule of its own: no picture is made that no output takes, and the one
// taken is as new as it can be. Called on the output's thread, the engine's.
class IFrameMaker {
public:
    virtual ~IFrameMaker() = default;
    virtual void makeFrame() = 0;
    // Where the picture now may differ from the picture whose cache key is before;
    // all of it when that is not known.
    virtual QRegion changedSince(qint64 before, const QImage& now) const = 0;
};
