#pragma once

#include "playback/DisplayAssistant.h"
#include "runtime/ElementManager.h"

#include <QImage>

class IFrameSink;

// A screen's assistant screens.
class AssistantList : public ElementManager<DisplayAssistant> {
public:
    AssistantList() = default;
    ~AssistantList();

    // Drops every assistant, which then has no owner; waits for a frame being drawn
    // into them. The screen does it as it leaves, on the thread that manages the
    // assistants: whoever still holds one must not reach back into this list, which
    // may go with the screen on the engine's thread at any time after.
    void dropAll();

    // A new assistant without a window, owned by this list.
    DisplayAssistant* addAssistant();
    DisplayAssistant* findAssistant(IFrameSink* window);
    void removeAssistant(DisplayAssistant* assistant);
    // Lets every assistant mirror the screen's picture.
    void drawAll(const QImage& source, int sourceWidth, int sourceHeight);
};
