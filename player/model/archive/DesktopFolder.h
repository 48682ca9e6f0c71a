#pragma once

#include <QString>

// The user's desktop folder as the platform's standard locations report it, in
// native separators and ending with a separator. It names the folder only: nothing
// is created, so a missing desktop stays missing.
QString getDesktopPath();
