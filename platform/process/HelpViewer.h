#pragma once

#include <QString>

namespace process {

// The program that shows help files: the setting "helpViewer" of the player's
// settings ("Orvexa/Orvexa.ini" in the user's configuration folder), by default
// "/usr/bin/xdg-open". A name without a folder means a program beside the
// executable: the viewer is never looked up on the search path.
QString helpViewerPath();

// Shows the file with the help viewer and closes the viewer again at once, as a
// child of the caller: the viewer is loaded once at start-up.
void openAndCloseHelpViewer(const QString& helpFile);

// Ends the first running help viewer of this user, by its executable.
bool killHelpViewer();

} // namespace process
