#pragma once

#include "KVPicture.h"
#include "overlay/MaterialSpotsT.h"

// An inserted picture: no engine drives it, so each pick runs the picture's step
// itself until it has finished, which draws the picture into the item's surface.
class MaterialPicture : public MaterialSpotsT<KVPicture> {
public:
    using MaterialSpotsT<KVPicture>::MaterialSpotsT;

    int pick(DisplaySub* target) override
    {
        if (!isFinished())
            work();
        return MaterialSpotsT<KVPicture>::pick(target);
    }

private:
    ~MaterialPicture() override = default;
};
