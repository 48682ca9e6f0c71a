/*
 * Builds the grid as owner's layout and zeroes the style's spacing and margins.
 */
#include "BareGrid.h"

#include <QGridLayout>

QGridLayout* bareGrid(QWidget* owner, const char* name)
{
    auto* grid = new QGridLayout(owner);
    grid->setObjectName(QLatin1String(name));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}
