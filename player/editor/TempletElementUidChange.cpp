/*
 * Swaps a material's uid for a new one, or puts the kept one back.
 */
#include "TempletElementUidChange.h"

#include "playback/Material.h"
#include "records/MaterialBase.h"
#include "runtime/GenerateUid.h"

bool TempletElementUidChange::visit(Material* material)
{
    MaterialBase& data = material->data();
    if (converting_) {
        // Keep the old uid before newUid() replaces it.
        data.orbUid = data.uid;
        data.uid = newUid();
    } else {
        data.uid = data.orbUid;
    }
    return false;
}
