#pragma once

#include <QString>

// The folder, made with its parents when missing, in native separators; a trailing
// "/" in folder stays as a trailing separator.
QString madeFolderPath(const QString& folder);
