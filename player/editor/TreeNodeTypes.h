#pragma once

#include <QMetaType>

class Act;
class ActContent;
class DisplayDevice;

// The model objects the program tree carries in its nodes, under their own names.
Q_DECLARE_METATYPE(Act*)
Q_DECLARE_METATYPE(ActContent*)
Q_DECLARE_METATYPE(DisplayDevice*)

// Registers "Act*", "ActContent*", "DisplayDevice*" and the node kind; safe to repeat.
void registerTreeNodeTypes();
