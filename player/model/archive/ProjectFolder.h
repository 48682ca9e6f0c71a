#pragma once

#include <QString>

// The folder of the open program file. Media paths stored relative to it are
// resolved here instead of through the process's current folder, which stays put.
void setProjectFolder(const QString& folder);
QString projectFolder();

// A stored media path as a path to open: relative paths (with "\" or "/") are
// taken from the project folder; absolute and empty paths stay as they are.
QString resolveMediaPath(const QString& stored);
