#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWindow>

#include <functional>
#include <memory>

class QWidget;
class SharedFrameMemory;

// Shows a screen view's frames by having the X server draw them straight from the
// memory it shares with this process, instead of copying each one into the
// window's backing store first. Only where that shows the same picture: the frame
// lies in that memory, is opaque and covers the view, and neither the view nor
// another widget draws over it. The backing store then keeps an older picture of the view, which Qt would
// show again when the window is exposed: the view is repainted at that moment.
//
// GUI thread only.
class DirectFramePut : public QObject {
public:
    // drawsOverFrames: whether the view paints anything of its own over its frames now.
    DirectFramePut(QWidget& view, std::function<bool()> drawsOverFrames);
    ~DirectFramePut() override;

    // Has the surfaces draw their pictures into memory the X server shares, so that
    // the views can show them this way; nothing where the memory cannot be shared.
    static void drawSurfacesInSharedMemory();

    // For a frame that is opaque and covers the view: true when it was drawn where it
    // changed; false: the view paints it.
    bool put(const QImage& frame, const QRegion& changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a widget of the view's own window lies over any part of it.
    bool widgetsOver() const;
    SharedFrameMemory* memory();
    void watch(QWindow* window);

    QWidget& view_;
    std::function<bool()> drawsOverFrames_;
    std::shared_ptr<SharedFrameMemory> memory_;
    bool askedForMemory_ = false;
    QPointer<QWindow> watched_;
    // The backing store holds an older picture than the window shows.
    bool stale_ = false;
};
