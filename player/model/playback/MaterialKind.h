#pragma once

#include "playback/Material.h"
#include "runtime/CustomData.h"

#include <typeinfo>

// A material kind carrying its record D (which derives from MaterialBase). It saves
// and loads that record, and copies it only to a material of exactly the same kind.
template <typename D>
class MaterialKind : public Material, public CustomData<D> {
public:
    D& data() override { return CustomData<D>::data(); }
    const D& data() const { return CustomData<D>::data(); }

    int serialize(ILedFile& archive, bool saving) override { return data().serialize(archive, saving); }
    int copyTo(Material* other) override
    {
        if (other && typeid(*other) == typeid(*this))
            static_cast<MaterialKind*>(other)->data() = data();
        return 0;
    }

protected:
    MaterialKind() = default;
};
