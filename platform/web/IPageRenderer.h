#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

// A web page rendered off screen, whose latest picture can be taken from any thread.
// Loading and rendering happen elsewhere (on the GUI thread); no call blocks on them.
class IPageRenderer {
public:
    virtual ~IPageRenderer() = default;
    // Starts loading the address into a page of this size and keeps rendering it.
    virtual void load(const QUrl& url, const QSize& size) = 0;
    // When a picture newer than `seen` is there: fills frame, returns its number.
    // Otherwise returns `seen` and leaves frame alone. Pictures are numbered from 1.
    virtual uint64_t takeFrame(uint64_t seen, QImage& frame) = 0;
    // Why the page could not be loaded (not reached, no web engine); empty while it
    // loads or once it has.
    virtual QString failure() = 0;
};

// A renderer over the web engine; one per page, made and dropped on any thread.
std::unique_ptr<IPageRenderer> createPageRenderer();
