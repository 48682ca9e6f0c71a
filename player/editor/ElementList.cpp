#include "ElementList.h"

#include "CommonDlgAttrWidget.h"

bool ElementList::visit(Material* material)
{
    m_editor.appendMaterialRow(material);
    return false; // every material of the window gets its row
}
