#pragma once

#include "ViewFrameSink.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class ActContent;
class GlobalPlayerWidget;
class IScreenHost;
struct WindowData;

// The desktop window of one LED screen (screen view). While the operator edits,
// it shows the screen's background, name and size and the windows of the act
// being edited, which the operator selects, moves and resizes with the mouse.
// While the screens play it shows only its background and the engine's frames,
// which arrive through frameSink() on the engine's thread (see ViewFrameSink).
//
// The view does not own the windows it lists; it writes their geometry straight
// into their records and tells the main window and the editor through the host.
// In assistant mode it is the frame of an assistant screen: no mouse editing.
class DisplayScreenWidget : public QWidget {
    Q_OBJECT
public:
    explicit DisplayScreenWidget(IScreenHost& host, QWidget* parent = nullptr);

    QString screenId() const { return id_; }
    void setScreenId(const QString& id) { id_ = id; }
    QString name() const { return name_; }
    void setName(const QString& name);
    int screenNumber() const { return number_; }
    void setScreenNumber(int number) { number_ = number; }
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour) { backColor_ = colour; }
    QString backPixPath() const { return backgroundPath_; }
    // Stores the path and repaints; the picture is not reloaded.
    void setBackPixPath(const QString& path);
    // Loads the picture as the view's background; an empty path makes it transparent.
    void setBackgroundPixmap(const QString& path);
    // Places the view; with propagate set, also fits the current screen's windows into it.
    void setScreenRect(const QRect& rect);
    // Where the view of the screen with this number and rectangle (start X and Y,
    // width, height) lies in the screens' container: the first screen's start X and
    // Y are the container's place on the desktop, so its view sits at the corner;
    // any other at its start X and Y.
    static QRect placeInContainer(int screenNumber, const QRect& screenRect);
    // The size last given by setScreenRect.
    QSize screenSize() const { return {width_, height_}; }
    void setPropagate(bool on) { propagate_ = on; }
    // The screens may be dragged (the main window sets it for all views at once).
    void setUnlocked(bool on) { unlocked_ = on; }
    void setAssistantMode(bool on);

    void addActContent(ActContent* window);
    void removeActContent(ActContent* window);
    void clearActContents();
    void setCurrentActContent(ActContent* window);
    ActContent* currentActContent() const { return currentWindow_; }
    void setWindowsShown(bool on);
    // Whether the last press grabbed the current window or one of its handles.
    bool isDragging() const { return dragging_; }
    // Forgets that grab, as when play starts or stops.
    void clearMousePressed() { dragging_ = false; }
    // True: every listed window is drawn; false: only the current one.
    void setShowAllWindows(bool on);
    bool showAllWindows() const { return showAllWindows_; }
    const QList<ActContent*>& actContents() const { return windows_; }

    // Where the engine presents this screen's frames.
    ViewFrameSink* frameSink() { return &frameSink_; }

    // The picture a text editor draws its live preview into, in view pixels: the
    // view's size, transparent until drawn on, shown over everything else and
    // repainted every 100 ms until clearEditPreview. Shared, so that it lives as long
    // as whoever draws into it.
    std::shared_ptr<QImage> editPreviewSurface();
    void clearEditPreview();
    bool hasEditPreview() const { return editPreview_ != nullptr; }

public slots:
    void slotGeometryChanged(const QRect& rect) { setScreenRect(rect); }
    void slotSizeChanged(const QRect&) {}
    void slotPositionChanged(const QPoint&) {}

signals:
    void changeCurrentActContentGeometry(const QRect& rect);
    void signalSendPix(const QString& path);
    void refreshMenu(DisplayScreenWidget* view);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Key presses stop here and do nothing.
    void keyPressEvent(QKeyEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    GlobalPlayerWidget* globalWindow() const;
    void pressOnWindows(const QPoint& pos);
    void pressBeside(const QPoint& pos);
    void grabWindow(const QRect& rect, const QPoint& pos);
    void releaseGrab(const QPoint& pos);
    bool hitHandle(const QRect& rect, const QPoint& point);
    void dragTo(ActContent* window, const QPoint& pointer);
    void fitAfterRelease(ActContent* window, const QPoint& releasePos);
    void fitWindowsToScreen(const QRect& rect);
    // The labels and windows while the screens do not play.
    void paintEditing(QPainter& painter);
    // Whether paintEvent draws anything over the engine's frames now.
    bool drawsOverFrames() const;
    void paintLabels(QPainter& painter);
    void paintWindow(QPainter& painter, const WindowData& window, const QColor& fill);

    IScreenHost& host_;
    QString id_;
    QString name_;
    QPoint grabOrigin_;
    QPoint pressPoint_;
    bool dragging_ = false;
    bool showAllWindows_ = true;
    int number_ = 1;
    int width_ = 512;
    int height_ = 512;
    QColor backColor_ = Qt::white;
    QString backgroundPath_;
    QPixmap background_;
    bool showWindows_ = false;
    QList<ActContent*> windows_;
    ActContent* currentWindow_ = nullptr;
    QRect currentRect_;
    int handle_ = 0;
    bool resizing_ = false;
    bool propagate_ = false;
    bool notEditable_ = false;
    bool unlocked_ = true;
    ViewFrameSink frameSink_{*this, [this] { return drawsOverFrames(); }};
    std::shared_ptr<QImage> editPreview_;
    QTimer previewRepaint_;
};
