/*
 * Ties a runtime folder, a home and an X server together for one user.
 */
#include "UserDesktop.h"

#include "PrivateNamespaces.h"
#include "ShownText.h"
#include "StartedProcesses.h"

UserDesktop::~UserDesktop()
{
    // The server is spared because x_ ends it itself, after this body. When open() made none,
    // nothing is killed.
    if (x_)
        killProcessesStartedHere(static_cast<pid_t>(x_->processId()));
}

QString UserDesktop::unavailableReason()
{
    ShownText::ensureApplication();
    return privateNamespacesUnavailableReason();
}

QString UserDesktop::open(const QString& home)
{
    if (!runtime_.isValid())
        return QStringLiteral("no runtime folder of the test's own could be made");
    userHome_.emplace(home);
    x_ = std::make_unique<XvfbServer>(1280, 800);
    return x_->display().isEmpty() ? x_->error() : QString();
}
