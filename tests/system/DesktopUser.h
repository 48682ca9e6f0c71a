#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

typedef struct _XDisplay Display;

// A user at the X server: looks at what is on screen, moves the mouse, clicks
// and types (XTest), through a connection of its own.
class DesktopUser {
public:
    explicit DesktopUser(const QString& display);
    ~DesktopUser();
    DesktopUser(const DesktopUser&) = delete;
    DesktopUser& operator=(const DesktopUser&) = delete;

    bool isConnected() const { return display_ != nullptr; }

    // The on-screen rectangle of a mapped window with this title, if one is shown.
    std::optional<QRect> shownWindow(const QString& title) const;
    // Mapped windows without a window manager's frame that appeared over others:
    // how many there are (menus pop up as such windows).
    int shownPopups() const;
    // The titles of every mapped window that has one.
    QStringList shownTitles() const;
    // What the screen shows in rect.
    QImage look(const QRect& rect) const;
    // The on-screen box of the text's first showing in area, in reading order (ShownText).
    std::optional<QRect> shownText(const QRect& area, const QString& text) const;
    // The title of the window that keys go to: the one holding the focus, or the
    // one under the pointer while the focus follows it.
    QString focusedTitle() const;

    void click(const QPoint& at, int button);
    // Presses the button at from, moves to to in small steps and lets go there.
    void drag(const QPoint& from, const QPoint& to, int button);
    // keySym: an X key symbol such as XK_Down; held: one such as XK_Shift_L, held meanwhile.
    void press(unsigned long keySym, unsigned long held = 0);
    // Types text of the keyboard's printable ASCII characters, shifted where the keymap needs it.
    void type(const QString& text);

private:
    Display* display_ = nullptr;
};
