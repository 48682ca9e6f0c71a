#pragma once

#include "overlay/InsertedItem.h"
#include "overlay/MaterialSpots.h"
#include "surface/DisplaySub.h"

#include <QImage>

#include <atomic>

// An inserted item of the material kind T (a picture or a video): the kind plays as
// it would in a window, but into the item's own surface, and when it finishes it
// asks the owner for the file that follows.
template <typename T>
class MaterialSpotsT : public T, public InsertedItem {
public:
    explicit MaterialSpotsT(MaterialSpots& owner) : owner_(owner) { this->addRef(); }

    bool loadFile(const QString& path) override { return this->load(path); }

    bool load(const QString& path) override
    {
        finished_ = false;
        DisplaySub* target = owner_.waitForTarget(MaterialSpots::kTargetWaitMs);
        if (!target)
            return false;
        surface_.open(nullptr, this->usesFrameBuffer(), target->rect());
        this->setFilePath(path);
        started_ = true;
        this->start();
        return true;
    }

    int pick(DisplaySub* target) override
    {
        const QRect whole(QPoint(0, 0), surface_.rect().size());
        target->endDrawIfNew(surface_.present(target->beginDraw(), &whole) == 1);
        return 0;
    }

    // Items have no window: no play record, no event; the owner moves on.
    void finish() override
    {
        finished_ = true;
        owner_.itemFinished(waitMs_);
    }

    DisplaySub* surface() const override { return &surface_; }

    void destroy() override
    {
        if (started_)
            this->stop();
        surface_.clear();
        this->release();
    }

    void setWaitMs(int ms) { waitMs_ = ms; }
    int waitMs() const { return waitMs_; }

protected:
    ~MaterialSpotsT() override = default;
    bool isFinished() const { return finished_; }

private:
    mutable DisplaySub surface_;
    MaterialSpots& owner_;
    int waitMs_ = 1;
    std::atomic<bool> finished_{false};
    bool started_ = false;
};
