#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

// A fake system tree for the Linux probes: files written under a temporary root.
class FakeTree {
public:
    QString root() const { return dir_.path(); }

    void write(const QString& systemPath, const QByteArray& content)
    {
        const QString path = root() + systemPath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

    void makeFolder(const QString& systemPath) { QDir().mkpath(root() + systemPath); }

    // A dpkg database in which exactly installed are installed.
    void installPackages(const QStringList& installed)
    {
        QMap<QString, QByteArray> statuses;
        for (const QString& package : installed)
            statuses.insert(package, "install ok installed");
        writePackageDatabase(statuses);
    }

    // A dpkg database with these packages in these states ("hold ok installed", ...).
    void writePackageDatabase(const QMap<QString, QByteArray>& statusByPackage)
    {
        QByteArray status;
        for (auto it = statusByPackage.begin(); it != statusByPackage.end(); ++it)
            status += "Package: " + it.key().toUtf8() + "\nStatus: " + it.value() + "\nMaintainer: Test <test@example.org>\nVersion: 1.0\n"
                  "Architecture: amd64\nDescription: test package\n\n";
        write(QStringLiteral("/var/lib/dpkg/status"), status);
        makeFolder(QStringLiteral("/var/lib/dpkg/updates"));
        makeFolder(QStringLiteral("/var/lib/dpkg/info"));
    }

private:
    QTemporaryDir dir_;
};
