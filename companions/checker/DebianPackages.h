#pragma once

#include <QStringList>

// Asks dpkg-query which Debian packages are installed. The package names go to
// dpkg-query as arguments, never through a shell. An answer that cannot be had
// (no dpkg-query, no package database) counts every package as missing.
class DebianPackages {
public:
    // databaseFolder: dpkg's administrative folder, normally "/var/lib/dpkg".
    explicit DebianPackages(QString databaseFolder);

    QStringList missing(const QStringList& packages) const;

private:
    QString databaseFolder_;
};
