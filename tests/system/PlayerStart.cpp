/*
 * Gives a started player, or the test process itself, a home folder of the caller's choosing. Both
 * ways drop XDG_CONFIG_HOME, so an inherited one cannot lead elsewhere.
 */
#include "PlayerStart.h"

#include "WaitUntil.h"
#include "XvfbServer.h"

namespace PlayerStart {

UserHome::UserHome(const QString& path) : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", path.toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
}

UserHome::~UserHome()
{
    qputenv("HOME", savedHome_);
    // Null means the variable was unset before, so it stays unset; one set but empty is put back.
    if (!savedConfig_.isNull())
        qputenv("XDG_CONFIG_HOME", savedConfig_);
}

QProcessEnvironment userEnvironment(const XvfbServer& x, const QString& home)
{
    QProcessEnvironment env = x.clientEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    return env;
}

QString start(QProcess& player, const QString& programDir, const XvfbServer& x, const QString& home,
              const QProcessEnvironment& extra)
{
    QProcessEnvironment environment = userEnvironment(x, home);
    // Inserted last, so a variable in extra replaces one of the same name, HOME included.
    environment.insert(extra);
    player.setProcessEnvironment(environment);
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(programDir + QStringLiteral("/Orvexa"), QStringList());
    return player.waitForStarted(kLongWaitMs) ? QString() : player.errorString();
}

} // namespace PlayerStart
