/*
 * Writes one fuzz input to a project file in a temporary folder, then runs the packer on it in
 * mode 0 and again in mode 1.
 */
#include "PackerFuzz.h"

#include "ExportLedProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

void fuzzPackerInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("fuzz.kvpro"));
    QDir out(scratch.filePath(QStringLiteral("out")));
    // The scratch folder is static and outlives the call, so the previous input's output goes
    // first.
    out.removeRecursively();
    out.mkpath(QStringLiteral("."));
    QFile file(project);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    for (int mode : {0, 1}) {
        EXPORT_PARA para;
        para.targetFolder = out.path().toStdWString();
        para.projectFile = project.toStdWString();
        para.mode = mode;
        ExportLedProjectFile(&para);
    }
}
