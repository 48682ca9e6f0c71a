#pragma once

#include "PlayerStart.h"
#include "TemporaryRuntimeDir.h"
#include "XvfbServer.h"

#include <QString>

#include <memory>
#include <optional>

// The desktop of one user of the built programs, for a system test in namespaces of
// its own: a runtime folder of the test's own, HOME at the user's home folder (the
// programs' own code writes the files of an earlier session there) and an X server
// at 1280x800. Every program started under it ends with it.
class UserDesktop {
public:
    UserDesktop() = default;
    ~UserDesktop();
    UserDesktop(const UserDesktop&) = delete;
    UserDesktop& operator=(const UserDesktop&) = delete;

    // Why a test of the desktop cannot run in this process; empty when it can. The
    // test's own application, whose fonts find captions on the screen, is made first.
    static QString unavailableReason();
    // Opens the desktop of the user whose home is the folder: empty when it is up,
    // else why not.
    QString open(const QString& home);
    const XvfbServer& x() const { return *x_; }

private:
    TemporaryRuntimeDir runtime_;
    std::optional<PlayerStart::UserHome> userHome_;
    std::unique_ptr<XvfbServer> x_;
};
