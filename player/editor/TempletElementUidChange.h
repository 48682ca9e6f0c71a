#pragma once

#include "runtime/IElement.h"

class Material;

// Visits a window's materials while a program is written as a template. Set: each
// material keeps its uid in orbUid and gets a fresh one. Clear: each gets orbUid back.
class TempletElementUidChange : public IElement<Material> {
public:
    void setConverting(bool converting) { converting_ = converting; }
    bool visit(Material* material) override;

private:
    bool converting_ = false;
};
