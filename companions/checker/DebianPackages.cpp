#include "DebianPackages.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace {

constexpr int kQueryLimitMs = 15000;
// By its absolute path, as the suite runs its tools: never what PATH offers.
const QString kDpkgQuery = QStringLiteral("/usr/bin/dpkg-query");
const QString kAptCache = QStringLiteral("/usr/bin/apt-cache");

// The standard output of a tool run to its end; empty when it could not run or hung.
QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kQueryLimitMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

// A version line of "apt-cache policy": "  Candidate: 6.1.55-1" or "  Installed: (none)".
bool namesVersion(const QString& line, const QString& field)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(field) && trimmed.mid(field.size()).trimmed() != QStringLiteral("(none)");
}

} // namespace

DebianPackages::DebianPackages(QString databaseFolder)
    : databaseFolder_(std::move(databaseFolder))
{
}

QStringList DebianPackages::missing(const QStringList& packages) const
{
    if (!QFileInfo(kDpkgQuery).isExecutable() || packages.isEmpty())
        return packages;
    // Packages it does not know make dpkg-query exit with 1 but still list the others.
    const QByteArray output = outputOf(kDpkgQuery,
        QStringList{QStringLiteral("--admindir=") + databaseFolder_, QStringLiteral("--show"),
                    QStringLiteral("--showformat=${Package}\\t${db:Status-Abbrev}\\n"), QStringLiteral("--")}
            + packages);
    QSet<QString> installed;
    const QStringList lines = QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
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

bool DebianPackages::inPackageLists(const QString& package)
{
    if (!QFileInfo(kAptCache).isExecutable())
        return false;
    // A package apt does not know gives no lines at all.
    const QStringList lines =
        QString::fromUtf8(outputOf(kAptCache, {QStringLiteral("policy"), QStringLiteral("--"), package})).split('\n');
    for (const QString& line : lines)
        if (namesVersion(line, QStringLiteral("Candidate:")) || namesVersion(line, QStringLiteral("Installed:")))
            return true;
    return false;
}
