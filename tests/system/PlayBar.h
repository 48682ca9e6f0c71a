#pragma once

#include <QList>
#include <QPoint>

class DesktopUser;

// The player's play bar as a user finds it in the main window.
namespace PlayBar {

// The main window's title at the first start (in Chinese).
extern const char* const kMainWindowTitle;
// Playing: previous, pause, stop, next, show, insert and minimise; stopped, new and
// save come first, nine or ten buttons (the colourful text button needs the OpenGL
// renderer's effects).
constexpr int kPlayingButtons = 7;
constexpr int kStopButton = 2;
constexpr int kInsertButton = 5;
constexpr int kLeastStoppedButtons = 9;
constexpr int kSaveButton = 1;

// The middles of the bar's buttons, left to right, once the main window shows
// between least and most of them; empty when it does not.
QList<QPoint> shownButtons(const DesktopUser& user, int least, int most);

} // namespace PlayBar
