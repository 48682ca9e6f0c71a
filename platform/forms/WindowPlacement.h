#pragma once

#include <QObject>
#include <QSize>

class QApplication;
class QWidget;

// Where a program's windows open. A window that opens without a place of its own
// (its code never moved it) opens centred on the window it belongs to: its
// parent's window, else the program's active window (the one it was opened from),
// else the screen; always within the desktop's available area, moved in by the
// least that it takes. A window whose size is not fixed and is smaller than its
// layout needs to show its texts grows to that size first, and one larger than the
// available area shrinks to it as far as its layout allows. Each window is placed
// on its first showing only, so one the user moved stays where it is.
class WindowPlacement : public QObject {
public:
    // One placement for the whole program, made a child of the application.
    static void install(QApplication& application);
    // Places window as on its first showing.
    static void place(QWidget* window);
    // Moves a window that reaches outside its screen's available desktop area into
    // it, by the least that it takes; one larger than the area shows its top left.
    static void moveIntoDesktop(QWidget* window);
    // A size for window no larger than its screen's available desktop area leaves
    // room for, with the window's frame as far as it is known yet.
    static QSize withinDesktop(const QWidget* window, QSize size);
    // Fixes window at size, within the desktop as withinDesktop says; one that shows
    // keeps its centre. For a window that learns the size its texts need as it
    // shows (its children count in its layouts only then), before it appears where
    // it was placed.
    static void fixSize(QWidget* window, QSize size);
    // Makes window's layouts measure each of its children anew, for a size taken
    // from them now: a text changed while the window was hidden reaches the sizes
    // its boxes keep only once it shows.
    static void measureAnew(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
