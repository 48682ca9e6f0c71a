/*
 * Judges a navigation request by the address's scheme and whether it targets the main frame,
 * logging each refusal.
 */
#include "HttpOnlyPage.h"

#include <QDebug>

bool HttpOnlyPage::isAllowed(const QUrl& url, bool isMainFrame)
{
    const QString scheme = url.scheme().toLower();
    // An address without a scheme, such as example.org/a, matches neither, so the main frame
    // refuses it.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return true;
    // Pages fill their own frames from these; they lead to no other place.
    return !isMainFrame
           && (url == QUrl(QStringLiteral("about:blank")) || scheme == QLatin1String("data")
               || scheme == QLatin1String("blob"));
}

bool HttpOnlyPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (isAllowed(url, isMainFrame))
        return true;
    // toDisplayString keeps a password in the address out of the log.
    qWarning() << "Web page navigation refused, only http and https addresses are:" << url.toDisplayString();
    return false;
}
