#pragma once

class Act;
class ActContent;

// Deep copies of acts and windows, and fresh identifiers for the copies.
namespace TreeCopy {

// The act's record and, into new windows of target, every window.
void copyAct(Act& source, Act& target);
// The window's record, its background and, as new materials, every material.
void copyWindow(ActContent& source, ActContent& target);

// New uids for every window of the act and every material in them.
void renewWindowUids(Act& act);
// New uids for every material of the window.
void renewMaterialUids(ActContent& window);

} // namespace TreeCopy
