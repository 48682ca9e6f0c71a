#pragma once

#include <QDialog>
#include <QPixmap>
#include <QRect>
#include <QVector>

// Lets the operator pick a region of the desktop: a frozen, dimmed picture of the
// whole desktop covers the screen; a click takes the smallest window under the
// mouse (never the first listed window, never the backmost one, normally the
// desktop itself), a press, drag and release spans a rectangle. The release accepts
// the picker; the caller then reads selectedRect(). Escape or the close button
// reject it and leave the selection as it was (both corners at (0, 0) at first).
// Made new for every pick, GUI thread only: the desktop is grabbed and its windows
// listed once, in the constructor.
class ImageWidget : public QDialog {
    Q_OBJECT
public:
    // Freezes the desktop as it is now, with the window system's window list.
    explicit ImageWidget(QWidget* parent = nullptr);
    // A picker over the given desktop picture and its windows, front to back as
    // IDesktopWindowList gives them.
    ImageWidget(const QPixmap& desktop, const QVector<QRect>& windows, QWidget* parent = nullptr);

    // The whole desktop in desktop pixels, from (0, 0).
    static QRect desktopRect();

    // Corners (press) and (release) as they were set, not reordered; a click where
    // no window could be chosen gives the null rectangle (0, 0)-(-1, -1).
    QRect selectedRect() const { return QRect(pressPoint_, releasePoint_); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hoverAt(const QPoint& point);
    void drawUndimmed(QPainter& painter, const QRect& area) const;

    QPixmap desktop_;
    // The desktop at an opacity of 100/255, made once for every repaint.
    QPixmap dimmedDesktop_;
    QVector<QRect> windows_;
    QPoint pressPoint_;
    QPoint releasePoint_;
    QPoint dragPoint_;
    bool pressed_ = false;
    bool dragged_ = false;
    QRect hoveredRect_; // null: (0, 0)-(-1, -1)
};
