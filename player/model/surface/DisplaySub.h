#pragma once

#include "runtime/CThreadLock.h"
#include "runtime/CThreadLockHandle.h"
#include "surface/DrawStep.h"
#include "surface/FrameRecord.h"
#include "surface/MaterialLook.h"
#include "surface/SpecialeffectsEL.h"

#include <QImage>
#include <QRect>

#include <atomic>
#include <cstdint>
#include <vector>

class IClock;
class IFrameSink;
class ISpecialeffects;

// The drawing surface of a screen, a window, a material and the merged output.
//
// The owner draws into the back buffer between beginDraw and endDraw; present
// commits a changed back buffer as the front picture, marks it ready for grabFrame
// and readFrame, and draws the front picture (or the running transition's frame of
// it) onto a target through the drawing steps.
//
// Buffers: the commit exchanges the back buffer and the front picture instead of
// copying, so after a commit the back buffer holds an older picture. An owner that
// commits therefore draws its whole picture each time; what it leaves untouched
// must be the same in every picture (both buffers start black on every layout of a
// drawn surface, though the picture on show stays until the next one replaces it).
// An owner that composes a picture from parts it does not redraw each time (the
// merged output, a score board over a screen, pages drawn over the page before)
// draws straight into the front picture between beginDrawFront and endDrawFront
// instead. Every buffer is made once per size and reused; the exchange happens
// under the surface lock, so it never takes a buffer from someone reading or
// drawing it, and a reader of the front picture (present, grabFrame, readFrame)
// always sees one whole picture. A sink may keep the picture it was shown (a
// shared QImage, no copy): a back buffer that is still shown somewhere gives way
// to a spare of the same size that is not, which holds an older picture of this
// surface (a new one starts black).
//
// An owner that composes its picture from other surfaces and redraws only what
// changed asks each what it would draw (prepare): a version that changes whenever
// that may change, and whether it may be drawn in parts. Versions come from one
// count for the whole process, so no two surfaces ever show the same one: a
// surface made where a deleted one lay is never taken for it.
//
// Every surface uses one pixel format, 32-bit RGB (B, G, R, A in memory, like a
// 32-bit DIB). Rectangles are QRects: left, top, width, height.
//
// Locks: the surface lock guards the buffers, the commit, the transition,
// grabFrame and readFrame; the steps lock guards the step list and is taken inside
// the surface lock. A screen presents its windows while holding its own surface
// lock, so window surface locks nest inside screen surface locks, never the other
// way round.
class DisplaySub : public SpecialeffectsEL {
public:
    static constexpr QImage::Format kFormat = QImage::Format_RGB32;
    static constexpr uint16_t kBitsPerPixel = 32;

    // transparency: a value whose low byte is the window's transparency; null for an
    // opaque surface. clock: times the transitions.
    explicit DisplaySub(const int32_t* transparency = nullptr);
    DisplaySub(const int32_t* transparency, const IClock& clock);
    ~DisplaySub();

    void setClock(const IClock& clock);

    // Lays the surface on a window: nothing is presented until the next commit. An
    // empty rectangle takes the window's client rectangle; still empty: -1.
    int open(IFrameSink* window, bool memoryMode, const QRect& rect);
    void resize(bool memoryMode, const QRect& rect);

    void setMaterial(const MaterialLook& look);
    // One step of the given kind (DrawStep::Kind number; others: plain copy).
    void setDrawStep(int kind);

    // The back buffer, with the surface lock held until endDraw. In memory mode the
    // owner may fill its bytes directly (bytesPerLine() == 4 * width). The buffer is
    // the caller's only until endDraw: a commit may hand it over as the front picture.
    QImage& beginDraw();
    // changed: the back buffer holds a new picture for the next commit.
    void endDraw(bool changed);
    // endDraw for an owner that may have drawn nothing new (drew false): the back
    // buffer then holds an older picture, so it is committed only while the surface
    // shows nothing yet (black after a layout or a clear); a picture waiting stays
    // waiting.
    void endDrawIfNew(bool drew) { endDraw(drew || pending_ || blank_); }
    // endDraw for an owner that dropped what it meant to draw: the back buffer and
    // a picture waiting for its commit stay as they were.
    void endDrawDropped() { surfaceLock_.unlock(); }
    // Between beginDraw and endDraw: the committed picture when it may be shown
    // again as the next one (nothing waits, and it is no blank and no picture of
    // an earlier layout); null otherwise.
    const QImage* repeatablePicture() const;
    // endDraw for an owner whose new picture is the one repeatablePicture gave: it
    // is shown again as a new frame, ready for grabFrame and readFrame, with no copy.
    void endDrawRepeat();
    // endDraw for an owner whose new picture is another surface's whole picture:
    // it is shown, shared, at once (as though committed), and the back buffer stays.
    void endDrawShowing(const QImage& picture);

    // The front picture itself, with the surface lock held until endDrawFront, for
    // an owner that composes in place: what it does not draw keeps the last picture.
    // A picture waiting for its commit is committed first, so the drawing lands on
    // the newest picture. The first drawing after a layout of a drawn surface
    // starts on black. The same QImage object on every call, so an owner may keep
    // its address.
    QImage& beginDrawFront();
    // changed: the front picture is a new one, ready for grabFrame and readFrame;
    // otherwise nothing was drawn, and the picture on show stays as it was.
    void endDrawFront(bool changed);

    // For an owner that composes in place: the front picture becomes picture,
    // shared, as a new frame (as endDrawFront(true) after drawing all of it). The
    // next drawing in place starts on a copy of it.
    void showPicture(const QImage& picture);

    // Commits a changed picture, then draws onto the target at the rectangle (the
    // surface's own when none); 1 when it drew. No target only commits.
    int present(QImage* target, const QRect* rect = nullptr);
    int present(QImage& target, const QRect* rect = nullptr) { return present(&target, rect); }
    // The same onto a window's sink: the sink receives the surface-sized picture.
    int present(IFrameSink& sink);

    // What present would draw at the rectangle (the surface's own when none): the
    // same commit and transition frame, without drawing. drawPrepared then draws it.
    struct Prepared {
        bool drawn = false;        // present would draw something
        uint64_t version = 0;      // changes whenever what present draws may change; no other surface's
        bool opaque = false;       // it writes every pixel of the rectangle
        bool pixelByPixel = false; // a part drawn alone is that part of all of it
        QRect rect;
    };
    Prepared prepare(const QRect* rect = nullptr);
    // Draws the picture prepare found onto the target at rect, only inside clip;
    // all of it for a picture that is not drawn pixel by pixel.
    void drawPrepared(QImage& target, const QRect& rect, const QRect& clip);
    // The committed picture prepare found, shared; null when it found nothing, or a
    // transition's frame, which the next prepare draws over.
    QImage shownPicture() const;

    // Fills the front picture with the colour 0xRRGGBB; a waiting back buffer is dropped.
    void fill(uint32_t rgb);
    // Both buffers black, nothing pending or ready, nothing presented until the next commit.
    void clear();

    // Starts a transition of the given id on the surface; reveal when no callback is
    // given, hide otherwise (the callback is told once when it is over). 0 when it
    // runs, -1 when none could be made (type 0 also stops the running one) and for a
    // hide on a surface that shows nothing (it would never be drawn, so never over).
    int beginTransition(int type, int durationMs, ISpecialeffects* callback);

    // The committed picture as a frame record, once per commit; null when nothing new
    // was committed since the last grab (then a given record stays the caller's). A
    // given record is filled and returned, made to fit first when its size is stale.
    FrameRecord* grabFrame(FrameRecord* record = nullptr);
    // The committed picture handed to read (a callable taking const QImage&) under
    // the surface lock, once per commit like grabFrame, without a copy; false when
    // nothing new was committed since the last grab or read. read must not keep the
    // picture or its bits beyond the call, nor call into this surface.
    template <class Read>
    bool readFrame(Read&& read);

    QRect rect() const;
    QRect sourceRect() const;
    int64_t imageSize() const;
    int transparency() const { return *transparency_ & 0xFF; }
    int rotateVal() const;
    bool isMemoryMode() const { return memoryMode_; }
    bool isPending() const { return pending_; }
    bool isReady() const { return ready_; }
    bool isBlank() const { return blank_; }

private:
    void commitPending();
    // Under the lock: a back buffer still shown elsewhere gives way to a spare.
    void unshareBack();
    // A buffer of this surface's own of the size, shown nowhere: a spare, or a new black one.
    QImage takeSpare(const QSize& size);
    void keepSpare(const QImage& buffer);
    // Under the lock: another surface's picture is shown.
    void takeForeignFront(const QImage& picture);
    // Under the lock: the front becomes a buffer of this surface's own; with copy, holding the picture shown.
    void ownFront(bool copy);
    void changed();
    // The old front, now the back buffer, turns black: it is no longer on show.
    void dropStaleFront();
    const QImage& currentPicture();
    int runSteps(QImage& target, const QImage& source, const QRect& destRect);
    void replaceSteps(std::initializer_list<DrawStep::Kind> kinds);
    static void ensureImage(QImage& image, const QSize& size, QImage::Format format);

    const int32_t* transparency_;
    const IClock* clock_;
    QImage work_;
    QImage front_;
    QImage back_;
    QImage layer_;  // between two steps, with alpha so the next step keeps transparency
    QImage output_; // what a sink receives when the steps do more than copy
    std::vector<QImage> spares_; // back buffers put aside while shown elsewhere
    QRect rect_;
    QRect sourceRect_;
    int rotateVal_ = 0;
    std::vector<DrawStep::Kind> steps_;
    DrawStep::Kind defaultStep_ = DrawStep::PlainCopy;
    mutable CThreadLock stepsLock_;
    mutable CThreadLock surfaceLock_;
    std::atomic<bool> memoryMode_{false};
    std::atomic<bool> pending_{false};
    std::atomic<bool> blank_{true};
    std::atomic<bool> ready_{false};
    std::atomic<uint64_t> version_;
    // The last present or prepare showed a transition's frame (work_). Guarded by the surface lock.
    bool showingEffect_ = false;
    // The front picture dates from before a same-size layout: still shown, but not
    // to be drawn on nor kept as a back buffer. Guarded by the surface lock.
    bool staleFront_ = false;
    // The front picture is another surface's (showPicture, endDrawShowing): never
    // drawn on nor taken as a back buffer. Guarded by the surface lock.
    bool frontForeign_ = false;
};

template <class Read>
bool DisplaySub::readFrame(Read&& read)
{
    if (!ready_)
        return false;
    CThreadLockHandle guard(&surfaceLock_, true);
    if (!ready_ || front_.isNull())
        return false;
    read(static_cast<const QImage&>(front_));
    ready_ = false;
    return true;
}
