#pragma once

#include <QString>

#include <memory>

class QProcess;

namespace process {

// The program that shows help files: the setting "helpViewer" of the player's
// settings ("Orvexa/Orvexa.ini" in the user's configuration folder), by default
// "/usr/bin/xdg-open". A name without a folder means a program beside the
// executable: the viewer is never looked up on the search path.
QString helpViewerPath();

// Shows the file with the help viewer and closes the viewer again at once, as a
// child of the caller: the viewer is loaded once at start-up.
void openAndCloseHelpViewer(const QString& helpFile);

// The help viewer the player shows its manual in. Showing a file ends the viewer
// this object showed before, and the last one ends with it. Only viewers started
// here are ever ended: the user's own, even of the same program, are left alone.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();

    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    void show(const QString& helpFile);

private:
    void end();

    std::unique_ptr<QProcess> viewer_;
};

} // namespace process
