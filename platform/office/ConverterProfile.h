#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The private LibreOffice user profile of one converter. A user's own profile is
// never touched, and a user's running LibreOffice never receives our requests
// (LibreOffice talks to the instance that owns the same profile). The profile
// turns macros off before LibreOffice first reads it. One converter runs one
// soffice at a time, so a profile is never shared by two running processes.
class ConverterProfile {
public:
    // The "-env:UserInstallation=file://..." argument; makes the folder when missing.
    QString installationArgument();
    // Drops the folder, e.g. after a killed soffice left its lock behind.
    void discard();

private:
    std::unique_ptr<QTemporaryDir> folder_;
};
