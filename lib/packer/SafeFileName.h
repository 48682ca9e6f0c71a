#pragma once

#include <QString>

// Reduces a name taken from a file to letters, digits, "-", "_" and ".", so that
// it can become (part of) a file name and never leaves the folder it is put in.
QString safeFileName(const QString& name);
