#pragma once

#include "records/AssistantScreenData.h"
#include "runtime/CustomData.h"
#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"

#include <QImage>

#include <atomic>

class IFrameSink;

// The angle an assistant screen is turned by, from the rotation chosen for it:
// 1 → 315, 2 → 45, 3 → 270, 4 → 90, 5 → 180 degrees, anything else unturned.
int assistantRotationAngle(int rotation);

// A second window that mirrors a screen's picture, scaled to the window and turned
// by its angle about the window's centre. It is driven by its screen, never by the
// engine, so its engine slots do nothing.
class DisplayAssistant : public LedBase<DisplayAssistant>, public CustomData<AssistantScreenData> {
public:
    explicit DisplayAssistant(ElementManager<DisplayAssistant>* owner) : owner_(owner) {}

    int start() override { return 0; }
    int work() override { return 0; }
    void stop() override {}

    // Returns the previous angle.
    int setRotateAngle(int degrees);
    int rotateAngle() const { return angle_; }
    int setWindow(IFrameSink* window);
    IFrameSink* window() const { return window_; }
    // The list it lives in; none once that list has gone with its screen.
    ElementManager<DisplayAssistant>* owner() const { return owner_; }
    void forgetOwner() { owner_ = nullptr; }

    // Draws the part (0, 0, sourceWidth, sourceHeight) of the screen's picture over
    // the whole window and hands the result to the window.
    void draw(const QImage& source, int sourceWidth, int sourceHeight);

private:
    friend class LedBase<DisplayAssistant>;
    ~DisplayAssistant() override = default;

    int angle_ = 0;
    IFrameSink* window_ = nullptr;
    // Cleared as the screen leaves (AssistantList::dropAll).
    std::atomic<ElementManager<DisplayAssistant>*> owner_;
    QImage picture_;
};
