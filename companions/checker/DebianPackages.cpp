#include "DebianPackages.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace {

constexpr int kQueryLimitMs = 15000;
// By its absolute path, as the suite runs its tools: never what PATH offers.
const QString kDpkgQuery = QStringLiteral("/usr/bin/dpkg-query");

} // namespace

DebianPackages::DebianPackages(QString databaseFolder)
    : databaseFolder_(std::move(databaseFolder))
{
}

QStringList DebianPackages::missing(const QStringList& packages) const
{
    if (!QFileInfo(kDpkgQuery).isExecutable() || packages.isEmpty())
        return packages;
    QProcess process;
    // Packages it does not know make dpkg-query exit with 1 but still list the others.
    process.start(kDpkgQuery, QStringList{QStringLiteral("--admindir=") + databaseFolder_, QStringLiteral("--show"),
                                     QStringLiteral("--showformat=${Package}\\t${db:Status-Abbrev}\\n"),
                                     QStringLiteral("--")}
                             + packages);
    if (!process.waitForFinished(kQueryLimitMs)) {
        process.kill();
        process.waitForFinished();
        return packages;
    }
    QSet<QString> installed;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        // The second letter is the package's state; the first only what the user
        // wants next, so a held package ("hi") is installed too.
        if (fields.size() == 2 && fields[1].size() >= 2 && fields[1][1] == 'i')
            installed.insert(fields[0]);
    }
    QStringList result;
    for (const QString& package : packages)
        if (!installed.contains(package))
            result.append(package);
    return result;
}
