/*
 * Notes the container's shown state and both widgets' size limits before hiding the container, and
 * puts them back on destruction.
 */
#include "OffScreenTable.h"

#include <QWidget>

OffScreenTable::OffScreenTable(QWidget& container, QWidget& table)
    : container_(container)
    , table_(table)
    , containerShown_(!container.isHidden())
    , containerSizes_(sizesOf(container))
    , tableSizes_(sizesOf(table))
{
    // The initialisers have read isHidden() by now; hiding earlier would leave the container
    // hidden for good.
    container_.hide();
}

OffScreenTable::~OffScreenTable()
{
    restore(container_, containerSizes_);
    restore(table_, tableSizes_);
    if (containerShown_)
        container_.show();
}

OffScreenTable::Sizes OffScreenTable::sizesOf(const QWidget& widget)
{
    return {widget.minimumSize(), widget.maximumSize()};
}

void OffScreenTable::restore(QWidget& widget, const Sizes& sizes)
{
    widget.setMinimumSize(sizes.minimum);
    widget.setMaximumSize(sizes.maximum);
}
