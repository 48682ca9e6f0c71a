/*
 * Puts a notice over the chosen screens and takes it off again. Showing and hiding both store the
 * request in members and go through apply, which sends it to one screen or to all; visit then
 * reads the stored request. Moving skips that path and touches only screens that already have a
 * notice window.
 */
#include "overlay/Notice.h"

#include "MaterialFactory.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/WindowVisitors.h"
#include "runtime/CThreadLockHandle.h"
#include "runtime/CustomData.h"
#include "runtime/ElementWalk.h"

namespace {
const unsigned kTextType = 12;

ActContent* noticeWindow(Act& act)
{
    FindNoticeAC find;
    act.forEach(find);
    return find.found;
}
} // namespace

Notice::Notice(ElementManager<DisplayDevice>& screens) : screens_(screens)
{
    data_.viewwidth = 0;
    data_.viewheight = 0;
}

int Notice::show(int index, int value)
{
    target_ = index;
    showing_ = true;
    value_ = value;
    apply();
    return 0;
}

void Notice::hide(int index)
{
    target_ = index;
    showing_ = false;
    apply();
}

void Notice::moveShown()
{
    forEachIn(screens_, [this](DisplayDevice* screen) { moveOn(*screen); });
}

void Notice::apply()
{
    if (target_ == -1) {
        screens_.forEach(*this);
        return;
    }
    // An index with no screen behind it does nothing.
    if (DisplayDevice* screen = screens_.at(target_))
        visit(screen);
}

bool Notice::visit(DisplayDevice* screen)
{
    if (!screen)
        return false;
    if (showing_)
        showOn(*screen);
    else
        hideOn(*screen);
    return false;
}

void Notice::showOn(DisplayDevice& screen)
{
    Act* global = screen.globalAct();
    const bool created = !global;
    if (created) {
        global = screen.createAct(true);
        // Marks the act as made for the notice; hideOn removes only an act so marked and leaves
        // another global act in place.
        global->setNoticeMark(true);
    }
    ActContent* window = noticeWindow(*global);
    if (!window) {
        window = global->createActContent();
        window->setNoticeMark(true);
    }
    {
        // The engine thread draws the window from its record.
        CThreadLockHandle tree(&screen.treeLock(), true);
        window->data() = data_.window();
        Material* text = window->first();
        // A repeated show reuses the window's text material and only refreshes its values and
        // record.
        if (!text) {
            text = createMaterial(kTextType);
            window->addMaterial(text);
        }
        text->setNoticeValues(value_, 0);
        if (auto* record = dynamic_cast<CustomData<SingleLineTxtData>*>(text))
            record->data() = data_.text();
    }
    if (created)
        screen.play(global, false);
    else
        window->run(true);
}

void Notice::hideOn(DisplayDevice& screen)
{
    Act* global = screen.globalAct();
    if (!global)
        return;
    // The window goes first, whoever made the act; the act follows only if it carries the mark.
    if (ActContent* window = noticeWindow(*global))
        global->removeActContent(window);
    if (global->noticeMark())
        screen.removeAct(global);
}

void Notice::moveOn(DisplayDevice& screen)
{
    Act* global = screen.globalAct();
    ActContent* window = global ? noticeWindow(*global) : nullptr;
    if (!window)
        return;
    CThreadLockHandle tree(&screen.treeLock(), true);
    // Only the window part of the record is copied; the text's own record stays as it was at the
    // last show.
    window->data() = data_.window();
    window->relayout();
}
