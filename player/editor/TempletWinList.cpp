/*
 * Turns a window into a template window or back, together with its materials and background.
 */
#include "TempletWinList.h"

#include "playback/ActContent.h"
#include "playback/Background.h"
#include "runtime/GenerateUid.h"

bool TempletWinList::visit(ActContent* window)
{
    WindowData& data = window->data();
    // Read once, before bTemplet changes below.
    const bool converting = !data.bTemplet;
    if (converting) {
        data.orbUid = data.uid;
        data.orbName = data.name;
        data.uid = newUid();
        data.name = templetName_;
    } else {
        // A window without a kept name or uid keeps its present one.
        if (!data.orbName.empty())
            data.name = data.orbName;
        if (!data.orbUid.empty())
            data.uid = data.orbUid;
    }
    data.bTemplet = converting;
    // Must precede forEach(), which applies this direction to each material.
    elements_.setConverting(converting);
    window->forEach(elements_);
    if (Background* background = window->background())
        background->data().bTemplet = converting;
    return false;
}
