#pragma once

#include "ExportPara.h"

#define BUNDLESMITH_EXPORT __attribute__((visibility("default")))

// Writes the rewritten program documents and their media lists into the target
// folder. Copies no media file: the caller copies the files the lists name.
// Returns 0 when every document was written, -1 when the project file cannot be
// read as XML or a document cannot be written.
BUNDLESMITH_EXPORT int ExportLedProjectFile(EXPORT_PARA* para);
