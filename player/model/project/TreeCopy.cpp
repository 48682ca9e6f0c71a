/*
 * Rebuilds parts of a project tree under another node: the record is assigned first, then the
 * children are made anew and filled in turn. Copying hands out no identifiers; that is a separate
 * pass through the renew functions, run on the copy.
 */
#include "project/TreeCopy.h"

#include "MaterialFactory.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/Background.h"
#include "playback/Material.h"
#include "records/MaterialBase.h"
#include "runtime/ElementWalk.h"
#include "runtime/GenerateUid.h"

namespace TreeCopy {

void copyAct(Act& source, Act& target)
{
    target.setData(source.data());
    for (ActContent* window : childrenOf<ActContent>(source))
        copyWindow(*window, *target.createActContent());
}

void copyWindow(ActContent& source, ActContent& target)
{
    target.setData(source.data());
    // A background is itself a window, so the same function recurses into it, and only when both
    // sides have one.
    if (source.background() && target.background())
        copyWindow(*source.background(), *target.background());
    for (Material* material : childrenOf<Material>(source)) {
        Material* copy = createMaterial(static_cast<unsigned>(material->data().itemtype));
        // A kind the factory does not make is left out, so the copy can hold fewer materials than
        // its source.
        if (!copy)
            continue;
        material->copyTo(copy);
        target.addMaterial(copy);
    }
}

void renewWindowUids(Act& act)
{
    // The act's own uid is not touched here; a caller that needs a new one sets it.
    for (ActContent* window : childrenOf<ActContent>(act)) {
        window->data().uid = newUid();
        renewMaterialUids(*window);
    }
}

void renewMaterialUids(ActContent& window)
{
    for (Material* material : childrenOf<Material>(window))
        material->data().uid = newUid();
}

} // namespace TreeCopy
