#pragma once

#include <QString>

// File names made from identifiers that boxes and cards report over the network.
// An identifier may hold anything (a W1 card's is 16 raw bytes, zeros included):
// it is reduced to a safe set of characters, one name per identifier, the same
// every time, so that a load finds what a save wrote.
namespace BoxFileName {

// Letters and digits, "-", "_", ":" and "." (not first, so the name is never "."
// or ".." nor hidden) stay; every other character becomes "%" and its UTF-16 code
// in four upper-case hexadecimal digits ("%" itself too). The usual identifiers,
// MAC texts and hexadecimal card identifiers, stay as they are.
QString reduced(const QString& identifier);

// folder (ending with a separator) + the reduced identifier + ".kvcxml"; empty
// when the identifier is.
QString path(const QString& folder, const QString& identifier);

} // namespace BoxFileName
