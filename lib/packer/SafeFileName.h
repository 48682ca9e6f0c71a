#pragma once

#include <QString>

// Reduces a name taken from a file to letters, digits, "-", "_" and ".", so that,
// joined to a prefix, it stays part of one file name in the folder. On its own it
// may still read "." or "..": never use it as a whole path component.
QString safeFileName(const QString& name);
