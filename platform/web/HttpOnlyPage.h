#pragma once

#include <QWebEnginePage>

// A web page that goes only to http and https addresses: a page that redirects or
// navigates on its own (in any frame) to another kind of address stays where it is.
class HttpOnlyPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    static bool isAllowed(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
