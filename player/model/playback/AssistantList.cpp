/*
 * Keeps the windows that mirror one screen's picture, using the element list it inherits for
 * storage and locking. Searching and drawing hand forEach a small visitor that carries the
 * arguments in and the result out.
 */
#include "playback/AssistantList.h"

AssistantList::~AssistantList()
{
    dropAll();
}

void AssistantList::dropAll()
{
    CThreadLockHandle guard(&lock(), true);
    // Takes the head again on each round because remove changes the list.
    while (DisplayAssistant* assistant = first()) {
        // The owner is cleared while the list still holds the assistant; after remove the pointer
        // may no longer be valid.
        assistant->forgetOwner();
        remove(assistant);
    }
}

DisplayAssistant* AssistantList::addAssistant()
{
    auto* assistant = new DisplayAssistant(this);
    append(assistant);
    return assistant;
}

DisplayAssistant* AssistantList::findAssistant(IFrameSink* window)
{
    struct Find : IElement<DisplayAssistant> {
        IFrameSink* window;
        DisplayAssistant* found = nullptr;
        bool visit(DisplayAssistant* a) override
        {
            if (a->window() != window)
                return false;
            found = a;
            return true;
        }
    } find;
    find.window = window;
    // Without a match found stays null, which is the answer for an unknown window.
    forEach(find);
    return find.found;
}

void AssistantList::removeAssistant(DisplayAssistant* assistant)
{
    if (assistant)
        remove(assistant);
}

void AssistantList::drawAll(const QImage& source, int sourceWidth, int sourceHeight)
{
    struct Draw : IElement<DisplayAssistant> {
        const QImage* source;
        int w, h;
        bool visit(DisplayAssistant* a) override
        {
            a->draw(*source, w, h);
            return false;
        }
    } draw;
    draw.source = &source;
    draw.w = sourceWidth;
    draw.h = sourceHeight;
    forEach(draw);
}
