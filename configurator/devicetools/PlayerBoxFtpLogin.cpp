/*
 * Reads the box login from the settings, taking the struct's own default for each key that is not
 * stored.
 */
#include "PlayerBoxFtpLogin.h"

#include <QFile>
#include <QSettings>

namespace {

const QString kUserKey = QStringLiteral("playerBoxFtp/user");
const QString kPasswordKey = QStringLiteral("playerBoxFtp/password");

} // namespace

PlayerBoxFtpLogin PlayerBoxFtpLogin::fromSettings(QSettings& settings)
{
    const PlayerBoxFtpLogin defaults;
    PlayerBoxFtpLogin login;
    login.user = settings.value(kUserKey, defaults.user).toString();
    login.password = settings.value(kPasswordKey, defaults.password).toString();
    // The file is restricted only when it really holds a password. Settings kept elsewhere, as in
    // the Windows registry, have no file to restrict.
    if (settings.contains(kPasswordKey) && QFile::exists(settings.fileName()))
        QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return login;
}

PlayerBoxFtpLogin PlayerBoxFtpLogin::fromSettings()
{
    QSettings settings;
    return fromSettings(settings);
}
