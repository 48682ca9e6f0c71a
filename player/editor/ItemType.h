#pragma once

#include "GlobalPlayerWidget.h"

// The kind of a program tree node, as the pane signals it to the menu bar: the
// same kinds that the screens' edit menu asks the main window to add. Programs and
// windows take their kind from their record's type; the material kinds share the
// same numbers.
using ItemType = GlobalPlayerWidget::ItemType;
