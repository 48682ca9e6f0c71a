#pragma once

#include "playback/MaterialKind.h"
#include "records/WebData.h"

#include <QUrl>

#include <cstdint>
#include <memory>
#include <string>

class IPageRenderer;

// A web page shown in its window until the window moves on; it never finishes by
// itself. Each start gives the page a renderer of its own (IPageRenderer), which
// loads and renders it elsewhere, so the engine thread never waits for the page;
// work copies in each new picture of it.
//
// Only http and https addresses are loaded; one without a scheme is taken as http.
// Any other address, and a page that cannot be loaded, fails the play
// (Material::fail): the window moves on after a while, and the page is tried again
// at its next play.
class WebItem : public MaterialKind<WebData> {
public:
    static constexpr int kRefreshMs = 40;

    WebItem();

    int start() override;
    int work() override;
    void stop() override;

    // The address to load for a record's url; an empty one when it may not be loaded.
    static QUrl pageAddress(const std::string& url);

private:
    ~WebItem() override;

    std::unique_ptr<IPageRenderer> renderer_;
    uint64_t shownFrame_ = 0;
};
