#pragma once

#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"

#include <QMetaType>
#include <Qt>

// The model objects the program tree carries in its nodes, under their own names.
Q_DECLARE_METATYPE(Act*)
Q_DECLARE_METATYPE(ActContent*)
Q_DECLARE_METATYPE(DisplayDevice*)
Q_DECLARE_METATYPE(Material*)

// Registers "Act*", "ActContent*", "DisplayDevice*", "Material*" and the node kind; safe to repeat.
void registerTreeNodeTypes();

// The flags of every program tree node, and of the detached nodes that stand for one:
// selectable, editable and enabled (35); the tree allows no in-place editing.
constexpr Qt::ItemFlags kTreeNodeFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
