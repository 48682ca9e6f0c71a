#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// The files an earlier session of the user left in the home folder, and nothing
// else: the default project (screens, each with a picture of known colours, a
// text and a clock), the player's start settings (play at start), and the
// configurator's hardware configuration (working mode 0 on the adapter given,
// print area of the screens' container). Written through the programs' own file code
// where the test links it, the windows and materials filled as the player's
// editor fills them. Call with HOME pointing at the user's home.
namespace SavedSession {

struct Screen {
    QSize size;
    QRect pictureWindow; // inside the screen, the picture's four quarters below
    QRect textWindow;
    QRect clockWindow;
};

// Screens side by side in their container, the first at its corner.
struct Layout {
    QPoint desktopPlace; // of the container: the first screen's start X and Y
    QVector<Screen> screens;

    // Where screen i lies in the container.
    QPoint place(int i) const;
    // The container's size, and the print area the configurator sends.
    QSize print() const;
    // Where screen i shows on the desktop.
    QRect onDesktop(int i) const { return QRect(desktopPlace + place(i), screens[i].size); }
};

// Top left, top right, bottom left, bottom right.
constexpr QRgb kQuarters[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
// The text's colour: neither the picture nor the clock has it.
constexpr QRgb kTextColour = 0xFF00FF;

// Empty when every file is written, else what failed.
QString write(const Layout& layout, const QString& adapter);

} // namespace SavedSession
