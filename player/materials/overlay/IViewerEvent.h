#pragma once

// Told when a slide show has ended by itself.
class IViewerEvent {
public:
    virtual ~IViewerEvent() = default;
    virtual void showEnded() = 0;
};
