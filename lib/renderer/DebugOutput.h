#pragma once

#include <QString>

// The renderer's failure and state texts: written to the debug output only, never
// returned to the host.
void debugOutput(const QString& text);
