#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The private LibreOffice user profile of one converter. A user's own profile is
// never touched, and a user's running LibreOffice never receives our requests
// (LibreOffice talks to the instance that owns the same profile). The profile
// turns macros off before LibreOffice first reads it, and has met the installed
// version, so that no start runs a new version's first-start work. One converter runs one
// soffice at a time, so a profile is never shared by two running processes.
class ConverterProfile {
public:
    // The "-env:UserInstallation=file://..." argument for the LibreOffice launcher
    // program; makes the folder when missing.
    QString installationArgument(const QString& program);
    // Drops the folder, e.g. after a killed soffice left its lock behind.
    void discard();

private:
    std::unique_ptr<QTemporaryDir> folder_;
};
