#pragma once

#include "playback/DisplayAssistant.h"
#include "runtime/ElementManager.h"

#include <QImage>

class IFrameSink;

// A screen's assistant screens.
class AssistantList : public ElementManager<DisplayAssistant> {
public:
    AssistantList() = default;
    // Drops every assistant still listed, which then has no owner.
    ~AssistantList();

    // A new assistant without a window, owned by this list.
    DisplayAssistant* addAssistant();
    DisplayAssistant* findAssistant(IFrameSink* window);
    void removeAssistant(DisplayAssistant* assistant);
    // Lets every assistant mirror the screen's picture.
    void drawAll(const QImage& source, int sourceWidth, int sourceHeight);
};
