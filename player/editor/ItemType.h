#pragma once

#include <QMetaType>

// The kind of a program tree node, as the pane signals it to the menu bar. Programs
// and windows take their kind from their record's type; the material kinds share
// the same numbers.
enum ItemType {
    ActItem = 4,
    TopActItem = 5,
    FileWindowItem = 7,
    TopFileWindowItem = 8,
    SimpleTextWindowItem = 34,
    ColoredTextWindowItem = 35,
    TopSimpleTextWindowItem = 36,
    TopColoredTextWindowItem = 37,
};
Q_DECLARE_METATYPE(ItemType)
