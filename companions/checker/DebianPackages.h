#pragma once

#include <QStringList>

// Asks dpkg-query which Debian packages are installed, apt-cache which ones apt
// knows. The package names go to them as arguments, never through a shell. An answer that cannot be had
// (no dpkg-query, no package database) counts every package as missing.
class DebianPackages {
public:
    // databaseFolder: dpkg's administrative folder, normally "/var/lib/dpkg".
    explicit DebianPackages(QString databaseFolder);

    QStringList missing(const QStringList& packages) const;

    // Whether apt-cache finds the package in the system's package lists (a version
    // it could install, or the one installed). False when apt-cache cannot answer.
    static bool inPackageLists(const QString& package);

private:
    QString databaseFolder_;
};
