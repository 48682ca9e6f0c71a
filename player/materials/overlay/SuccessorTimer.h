#pragma once

#include "runtime/LedBase.h"

#include <QString>

class MaterialSpots;

// The wait of a finished inserted item for its successor, run by the engine: when
// the wait is over (and nothing cut it short) the owner shows the next file.
class SuccessorTimer : public LedBase<SuccessorTimer> {
public:
    SuccessorTimer(MaterialSpots& owner, const QString& path, int type, int waitMs);

    const QString& path() const { return path_; }
    int type() const { return type_; }

    int start() override;
    int work() override;

private:
    friend class LedBase<SuccessorTimer>;
    ~SuccessorTimer() override = default;

    MaterialSpots& owner_;
    QString path_;
    int type_;
    int waitMs_;
};
