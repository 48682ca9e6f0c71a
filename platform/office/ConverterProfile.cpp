#include "ConverterProfile.h"

#include "CheckedSaveFile.h"

#include <QDir>
#include <QUrl>

namespace {

// Macros never run in documents we convert, whatever the document says.
const char kMacrosOff[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\""
    " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
    "<prop oor:name=\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
    "<prop oor:name=\"MacroSecurityLevel\" oor:op=\"fuse\"><value>3</value></prop></item>\n"
    "</oor:items>\n";

void writeMacrosOff(const QString& profileRoot)
{
    QDir(profileRoot).mkpath(QStringLiteral("user"));
    CheckedSaveFile::write(profileRoot + QStringLiteral("/user/registrymodifications.xcu"), kMacrosOff);
}

} // namespace

QString ConverterProfile::installationArgument()
{
    if (!folder_) {
        folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/docustage-profile-XXXXXX"));
        writeMacrosOff(folder_->path());
    }
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder_->path()).toString(QUrl::FullyEncoded);
}

void ConverterProfile::discard()
{
    folder_.reset();
}
