#pragma once

#include "playback/Material.h"
#include "runtime/CustomData.h"

// A material kind carrying its record D (which derives from MaterialBase).
template <typename D>
class MaterialKind : public Material, public CustomData<D> {
public:
    D& data() override { return CustomData<D>::data(); }
    const D& data() const { return CustomData<D>::data(); }

protected:
    MaterialKind() = default;
};
