#include "ConverterProfile.h"

#include "CheckedSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Macros never run in documents we convert, whatever the document says.
const char kMacrosOff[] =
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
    "<prop oor:name=\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
    "<prop oor:name=\"MacroSecurityLevel\" oor:op=\"fuse\"><value>3</value></prop></item>\n";

// The version ("7.4") of the LibreOffice whose launcher program is, as its own
// configuration beside it says; empty where that cannot be read.
QByteArray installedVersion(const QString& program)
{
    const QString programFolder = QFileInfo(QFileInfo(program).canonicalFilePath()).absolutePath();
    QFile main(programFolder + QStringLiteral("/../share/registry/main.xcd"));
    if (!main.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression version(QStringLiteral(R"(oor:name="ooSetupVersion">\s*<value>([0-9.]+)</value>)"));
    return version.match(QString::fromUtf8(main.readAll())).captured(1).toLatin1();
}

// A profile that has not met this version of LibreOffice runs its graphics
// self-test at every start (some 5 s of processor per conversion): the profile
// says it has.
QByteArray versionMet(const QByteArray& version)
{
    if (version.isEmpty())
        return {};
    return "<item oor:path=\"/org.openoffice.Setup/Product\">"
           "<prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\"><value>" + version + "</value></prop></item>\n";
}

void writeRegistry(const QString& profileRoot, const QString& program)
{
    QDir(profileRoot).mkpath(QStringLiteral("user"));
    CheckedSaveFile::write(profileRoot + QStringLiteral("/user/registrymodifications.xcu"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\""
                           " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
                           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                               + QByteArray(kMacrosOff) + versionMet(installedVersion(program)) + "</oor:items>\n");
}

} // namespace

QString ConverterProfile::installationArgument(const QString& program)
{
    if (!folder_) {
        folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/docustage-profile-XXXXXX"));
        writeRegistry(folder_->path(), program);
    }
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder_->path()).toString(QUrl::FullyEncoded);
}

void ConverterProfile::discard()
{
    folder_.reset();
}
