#pragma once

#include <QString>

// File names made from identifiers that boxes and cards report over the network:
// an identifier is used only when the name stays inside its folder.
namespace BoxFileName {

// False for an empty identifier, "." or "..", and one holding a path separator,
// a zero byte or another control character.
bool isUsable(const QString& identifier);

// folder (ending with a separator) + identifier + ".kvcxml"; empty, and logged,
// when the identifier is not usable.
QString unitBoxFile(const QString& folder, const QString& identifier);

} // namespace BoxFileName
