#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class XvfbServer;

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

    // For a fixture's set-up: a new X server of the size and a user at it. Empty
    // when both are up, else why not.
    static QString atNewScreen(int width, int height, std::unique_ptr<XvfbServer>& x,
                               std::unique_ptr<DesktopUser>& user);

    // What shows now.

    // The on-screen rectangle of a mapped window with this title, if one is shown.
    std::optional<QRect> shownWindow(const QString& title) const;
    // Mapped windows without a window manager's frame that appeared over others:
    // how many there are (menus pop up as such windows).
    int shownPopups() const;
    // The titles of every mapped window that has one.
    QStringList shownTitles() const;
    // The title of the window that keys go to: the one holding the focus, or the
    // one under the pointer while the focus follows it.
    QString focusedTitle() const;
    // What the screen shows in rect.
    QImage look(const QRect& rect) const;
    // The on-screen boxes of the text's showings in area, in reading order (ShownText).
    QVector<QRect> shownTexts(const QRect& area, const QString& text) const;
    // The first of them, if the text shows.
    std::optional<QRect> shownText(const QRect& area, const QString& text) const;
    // The handle of the scroll bar that follows the label on its row, up to the
    // column right (ScrollBarHandle): its columns and the label's rows, and where
    // the bar has room to move.
    struct Handle {
        QRect place;
        bool roomBefore;
        bool roomAfter;
    };
    std::optional<Handle> shownHandleRightOf(const QRect& label, int right) const;
    // Saves what the whole screen shows as name.png in the folder that
    // ORVEXA_SYSTEM_TEST_SNAPSHOTS names, when it names one: for looking at a run.
    void snapshot(const QString& name) const;

    // Waits as for a started program; what does not come leaves a snapshot.

    // The on-screen rectangle of the window with the title, once it shows.
    std::optional<QRect> waitForWindow(const QString& title) const;
    bool waitForNoWindow(const QString& title) const;
    // The text's nth showing in area (from 1, in reading order), once it shows.
    std::optional<QRect> waitForText(const QRect& area, const QString& text, int nth = 1) const;

    // What a person does.

    // button: 1 to 3, or 4 and 5 for a turn of the wheel up or down; held: a key
    // such as XK_Control_L, held meanwhile.
    void click(const QPoint& at, int button, unsigned long held = 0);
    // Clicks the middle of the text's nth showing in area once it shows; false
    // when it does not.
    bool clickText(const QRect& area, const QString& text, int nth = 1);
    // Clicks the text until answered holds: a program busy writing to its devices
    // may take no input meanwhile, and a person clicks again. False when answered
    // never held.
    // Each try looks for the text's nth showing anew: a window may still be laying out.
    bool clickTextUntil(const QRect& area, const QString& text, const std::function<bool()>& answered, int nth = 1);
    // Clicks at the place with the button until answered holds, as clickTextUntil.
    bool clickUntil(const QPoint& at, int button, const std::function<bool()>& answered);
    // Clicks inside the window with the title and waits until keys go to it: a
    // window just shown or clicked takes the focus a moment later, and no window
    // manager gives it. False when they do not.
    bool focus(const QString& title, const QPoint& at);
    // The same, clicking a spot inside its corner that holds no control, once it shows.
    bool focusWindow(const QString& title);
    // Asks the window with the title to close, as a window manager's close button
    // does (WM_DELETE_WINDOW); false when no such window shows.
    bool closeWindow(const QString& title);
    // Brings the window with the title in front of the others, as a window manager
    // does for a person who clicks it; false when no such window shows.
    bool raiseWindow(const QString& title);
    // Presses the button at from, moves to to in small steps and lets go there.
    void drag(const QPoint& from, const QPoint& to, int button);
    // keySym: an X key symbol such as XK_Down; held: one such as XK_Shift_L, held meanwhile.
    void press(unsigned long keySym, unsigned long held = 0);
    // Types text of the keyboard's printable ASCII characters, shifted where the keymap needs it.
    void type(const QString& text);

private:
    // Does act until answered holds, as a person tries again; false when act fails or answered never holds.
    bool tryUntil(const std::function<bool()>& act, const std::function<bool()>& answered, const QString& what);

    Display* display_ = nullptr;
};
