#pragma once

#include <QString>

struct MaterialBase;

// What a row of the attribute editor's material table shows for a material:
// the icon of its kind and a text from its record.
namespace MaterialRows {

// The resource path of the kind's icon, in native separators.
QString iconPath(int kind);

// The row text of a material already in the window. In the text-window modes (2 and 3)
// a text shows its first 10 characters, and clocks, timers and weather show nothing.
QString text(const MaterialBase& material, int windowMode);

} // namespace MaterialRows
