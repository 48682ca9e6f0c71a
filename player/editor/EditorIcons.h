#pragma once

#include <QIcon>
#include <QString>

// The pictures of the editor's material buttons and rows and of the main window's
// title-bar buttons, chosen by meaning from
// the desktop's freedesktop icon theme: Adwaita when the desktop names no theme,
// and Adwaita again for an icon the desktop's theme lacks. The editor's own
// picture stands in only when no theme has the icon.
namespace EditorIcons {

// The icon for one of the editor's resource pictures (":/main_page/images/...").
QIcon icon(const QString& resourcePath);

// The theme's name for that picture; empty for a picture the editor keeps.
QString themeName(const QString& resourcePath);

} // namespace EditorIcons
