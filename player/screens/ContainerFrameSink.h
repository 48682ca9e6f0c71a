#pragma once

#include "surface/IFrameSink.h"

class QWidget;

// The screens' container as the parent of their output windows. The merged output
// asks for its client area on the GUI thread when it starts, so the answer is the
// window's size at that moment, hidden or shown: a hidden window learns of a new
// size only when it is shown again. Frames are never shown on it.
class ContainerFrameSink : public IFrameSink {
public:
    explicit ContainerFrameSink(const QWidget& container) : container_(container) {}

    QRect clientRect() const override;
    void showFrame(const QImage&) override {}

private:
    const QWidget& container_;
};
