/*
 * Decides whether the web engine can start in this process and, for root, switches its sandbox off
 * beforehand. prepare() hands out the result of one check(), which stops at the first obstacle: no
 * QApplication, no executable helper program, unreadable resources. The environment has to be
 * changed before the engine starts, since it is read then.
 */
#include "WebEngineStart.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>

#include <unistd.h>

namespace {

const char* const kSandboxSwitch = "QTWEBENGINE_DISABLE_SANDBOX";

QString locationOr(const char* variable, QLibraryInfo::LibraryLocation location, const QString& relative)
{
    const QString set = qEnvironmentVariable(variable);
    // A variable that is set but empty counts as unset, so the installed path is used.
    return set.isEmpty() ? QLibraryInfo::location(location) + QLatin1Char('/') + relative : set;
}

bool sandboxSwitchedOff()
{
    // Here the variable's presence counts, whatever its value.
    return qEnvironmentVariableIsSet(kSandboxSwitch)
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

QString check()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QStringLiteral("no widget application");
    const QFileInfo helper(
        locationOr("QTWEBENGINE_PROCESS_PATH", QLibraryInfo::LibraryExecutablesPath, QStringLiteral("QtWebEngineProcess")));
    if (!helper.isFile() || !helper.isExecutable())
        return QStringLiteral("its helper program %1 is missing").arg(helper.filePath());
    const QFileInfo resources(locationOr("QTWEBENGINE_RESOURCES_PATH", QLibraryInfo::DataPath, QStringLiteral("resources"))
                              + QStringLiteral("/qtwebengine_resources.pak"));
    if (!resources.isReadable())
        return QStringLiteral("its resources %1 are missing").arg(resources.filePath());
    if (geteuid() == 0 && !sandboxSwitchedOff()) {
        qputenv(kSandboxSwitch, "1");
        qWarning().noquote() << "Running as root: the web engine starts without its sandbox. Give the player the "
                                "packet-capture right instead of running it as root.";
    }
    return QString();
}

} // namespace

QString WebEngineStart::prepare()
{
    // The static runs check() on the first call only; later calls repeat that answer even if the
    // environment has changed.
    static const QString reason = check();
    return reason;
}
