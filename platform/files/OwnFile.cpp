/*
 * Opens a file through SaveTarget's checks and hands the descriptor to the caller's QFile, which
 * closes it from then on.
 */
#include "OwnFile.h"

#include "SaveTarget.h"

#include <QDebug>
#include <QFileInfo>

namespace OwnFile {

bool open(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* why)
{
    QString refusal;
    const int descriptor = SaveTarget::openForReading(path, &refusal);
    if (descriptor >= 0 && file.open(descriptor, mode, QFileDevice::AutoCloseHandle))
        return true;
    // openForReading() leaves the reason empty when it succeeds, so QFile's own error has to fill
    // it.
    if (descriptor >= 0)
        refusal = QStringLiteral("%1: %2").arg(path, file.errorString());
    // A link counts as there, whether or not it leads anywhere.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        qWarning().noquote() << "Not read:" << refusal;
    // Set for a missing file too, though nothing is logged then.
    if (why)
        *why = refusal;
    return false;
}

} // namespace OwnFile
