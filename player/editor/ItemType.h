#pragma once

#include "GlobalPlayerWidget.h"

// The kind of a program tree node, as the pane signals it to the menu bar: the
// same kinds that the screens' edit menu asks the main window to add. Programs and
// windows take their kind from their record's type; the material kinds share the
// same numbers.
using ItemType = GlobalPlayerWidget::ItemType;

// A program node: a normal program or the top act.
inline bool isProgramKind(int kind)
{
    return kind == ItemType::Episodes || kind == ItemType::TopEpisodes;
}

// A window node of any of the six window kinds.
inline bool isWindowKind(int kind)
{
    switch (kind) {
    case ItemType::FileWindow:
    case ItemType::TopFileWindow:
    case ItemType::SimpleTextWindow:
    case ItemType::ColoredTextWindow:
    case ItemType::TopSimpleTextWindow:
    case ItemType::TopColoredTextWindow:
        return true;
    default:
        return false;
    }
}
