#include "MediaRefusal.h"

#include "MediaKinds.h"
#include "MediaPath.h"

#include <QFile>

#include <sys/stat.h>

QString mediaRefusal(const QString& path, const std::string& recordElement)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a plain file");
    const QString extension = MediaPath::extension(path);
    if (!MediaKinds::plays(recordElement, extension))
        return QStringLiteral("\"%1\" plays no \"%2\" files")
            .arg(QString::fromStdString(recordElement), extension.isEmpty() ? QStringLiteral("(none)") : extension);
    return {};
}
