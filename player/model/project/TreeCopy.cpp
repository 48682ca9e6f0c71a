#include "TreeCopy.h"

#include "Act.h"
#include "ActContent.h"
#include "Background.h"
#include "ElementWalk.h"
#include "GenerateUid.h"
#include "Material.h"
#include "MaterialBase.h"
#include "MaterialFactory.h"

namespace {

std::string newUid()
{
    char buffer[37];
    return generateUid(buffer);
}

} // namespace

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
    if (source.background() && target.background())
        copyWindow(*source.background(), *target.background());
    for (Material* material : childrenOf<Material>(source)) {
        Material* copy = createMaterial(static_cast<unsigned>(material->data().itemtype));
        if (!copy)
            continue;
        material->copyTo(copy);
        target.addMaterial(copy);
    }
}

void renewWindowUids(Act& act)
{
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
