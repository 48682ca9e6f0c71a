#pragma once

#include "IPageRenderer.h"

#include <mutex>

// Renders a page with Qt WebEngine in a view that is never shown on screen.
//
// The view lives on the GUI thread (the web engine works only there): load asks the
// GUI thread to make it, and the destructor asks the GUI thread to delete it, so the
// calling thread never waits. Once a load has finished, a GUI-thread timer grabs the
// view every kFramePeriodMs into a shared picture that takeFrame copies out under a
// lock. Without a widget application, or a web engine that cannot start, nothing is
// rendered.
class WebEnginePageRenderer : public IPageRenderer {
public:
    static constexpr int kFramePeriodMs = 40;

    WebEnginePageRenderer();
    ~WebEnginePageRenderer() override;

    void load(const QUrl& url, const QSize& size) override;
    uint64_t takeFrame(uint64_t seen, QImage& frame) override;
    QString failure() override;

    // The latest picture, shared between the GUI thread and the caller's.
    struct Frames {
        std::mutex mutex;
        QImage latest;
        uint64_t number = 0;
        QString failure;
        void fail(const QString& reason)
        {
            std::lock_guard<std::mutex> guard(mutex);
            failure = reason;
        }
    };

private:
    class PageHost;

    std::shared_ptr<Frames> frames_;
    // Where the GUI thread keeps the host it made; only the GUI thread reads it.
    std::shared_ptr<PageHost*> host_;
};
