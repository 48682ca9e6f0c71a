#pragma once

#include <QString>

class QSettings;

// The FTP login of the player boxes. A setting of the configuration program, with
// the boxes' usual login as default; the password is never logged, and the
// settings file that holds it is kept its owner's alone.
struct PlayerBoxFtpLogin {
    QString user = QStringLiteral("root");
    QString password = QStringLiteral("quvrin586");

    static PlayerBoxFtpLogin fromSettings(QSettings& settings);
    // From the program's own settings.
    static PlayerBoxFtpLogin fromSettings();
};
