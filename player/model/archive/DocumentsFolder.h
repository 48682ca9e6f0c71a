#pragma once

#include <QString>

// The user's documents folder as the platform's standard locations report it, in
// native separators and ending with a separator; made when missing.
QString getDocumentsPath();
