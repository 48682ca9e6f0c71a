#pragma once

#include "runtime/IElement.h"

class CommonDlgAttrWidget;
class Material;

// Walks a window's materials and gives each its row in the attribute editor's material table.
class ElementList : public IElement<Material> {
public:
    explicit ElementList(CommonDlgAttrWidget& editor) : m_editor(editor) {}
    bool visit(Material* material) override;

private:
    CommonDlgAttrWidget& m_editor;
};
