#pragma once

#include <QWebEnginePage>

// A web page that goes only to http and https addresses: a page that redirects or
// navigates on its own to another kind of address stays where it is. Its sub-frames
// may also hold about:blank, data: and blob: documents, as ordinary pages use them.
class HttpOnlyPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    static bool isAllowed(const QUrl& url, bool isMainFrame);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
