#pragma once

#include <QRect>
#include <QString>

#include <optional>

class DesktopUser;

// The configurator's firmware window as a user reaches and works it, by the
// captions the first start shows (in Chinese).
namespace FirmwareWindow {

// The window's title, which the System menu's entry shows too.
extern const QString kTitle;
// "Select File" and the title of the file window it opens.
extern const QString kSelectFile;
extern const QString kOpenImageTitle;

// Opens the System menu of the main window (titled mainTitle) and its Firmware
// Update: the window's place on screen, once it shows.
std::optional<QRect> open(DesktopUser& user, const QString& mainTitle);
// Opens the System menu of the main window: whether it showed.
bool openSystemMenu(DesktopUser& user, const QString& mainTitle);
// "Update", beside the progress group's rows from "Num:" to "Progress:" (the card
// kinds, the group's title and the warning hold the word too).
std::optional<QRect> updateButton(const DesktopUser& user, const QRect& window);
// The label "Progress:", left of the progress bar.
std::optional<QRect> progressLabel(const DesktopUser& user, const QRect& window);

} // namespace FirmwareWindow
