#include "HttpOnlyPage.h"

#include <QDebug>

bool HttpOnlyPage::isAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool HttpOnlyPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    if (isAllowed(url))
        return true;
    qWarning() << "Web page navigation refused, only http and https addresses are:" << url.toDisplayString();
    return false;
}
