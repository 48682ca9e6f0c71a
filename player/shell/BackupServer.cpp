/*
 * Saves the program archive first, then walks screens, acts, windows and materials and copies the
 * media each material refers to into the same folder. mediaPath() decides what a material uses,
 * copyMediaOf() chooses between copyFile() and copyDir(), and failures gather in m_failedPaths
 * until writeFailedList() hands them over at the end. setManager() has to come before backup(),
 * which otherwise returns at once. One shared object is created on demand by instance() and
 * destroyed by release().
 */
#include "BackupServer.h"

#include "BlockFileCopy.h"
#include "CheckedSaveFile.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"
#include "project/ProgramFile.h"
#include "records/FlashData.h"
#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "runtime/IElement.h"
#include "system/DisplayDeviceManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

BackupServer* g_instance = nullptr;

// Collects every element of a list while the list's lock is held.
template <typename T>
class CollectAll : public IElement<T> {
public:
    bool visit(T* element) override
    {
        items.push_back(element);
        return false;
    }
    std::vector<T*> items;
};

// The result borrows the elements and does not own them. Callers loop over this copy, so no file
// is copied inside a forEach() walk.
template <typename T>
std::vector<T*> collect(ElementManager<T>& list)
{
    CollectAll<T> visitor;
    list.forEach(visitor);
    return visitor.items;
}

QString fromLocal(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.c_str(), static_cast<int>(bytes.size()));
}

// Callers append names directly to the result, so "/a" and "/a/" both become "/a/".
QString withSeparator(const QString& folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// Only a file of this user's own, never through a link at the name: held by its
// name alone (O_PATH) and changed through that hold.
void allowOwnerWrite(const QString& path)
{
    // O_NOFOLLOW together with O_PATH opens a link itself instead of failing, and the S_ISREG test
    // below then turns it away.
    const int held = ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (held < 0)
        return;
    struct stat st {};
    // fchmod() refuses an O_PATH descriptor, so the mode is changed through its /proc entry. Mode
    // 0444 becomes 0644; the other permission bits stay.
    if (::fstat(held, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(held)).constData(), (st.st_mode & 07777) | S_IWUSR);
    ::close(held);
}

} // namespace

BackupServer* BackupServer::instance()
{
    if (!g_instance)
        g_instance = new BackupServer;
    return g_instance;
}

void BackupServer::release()
{
    delete g_instance;
    g_instance = nullptr;
}

QString BackupServer::mediaPath(const MaterialBase& material)
{
    // The casts are unchecked: itemtype has to match the real record type, so a new kind needs a
    // case here with the right struct.
    switch (material.itemtype) {
    case 11:
        return fromLocal(static_cast<const ImageData&>(material).path);
    case 12:
    case 33:
        return fromLocal(static_cast<const SingleLineTxtData&>(material).FilePath);
    case 13:
        return fromLocal(static_cast<const TableData&>(material).RTFpath);
    case 14:
        return fromLocal(static_cast<const GifData&>(material).widgetdisplaypath);
    case 16:
    case 17:
    case 18:
    case 23: {
        const std::vector<std::string>& pictures = static_cast<const TableData&>(material).imgList;
        // A picture list stands for the whole folder of its first picture: "/m/a/1.png" gives
        // "/m/a/".
        return pictures.empty() ? QString() : withSeparator(QFileInfo(fromLocal(pictures.front())).absolutePath());
    }
    case 20:
        return fromLocal(static_cast<const FlashData&>(material).widgetdisplaypath);
    case 21:
        return fromLocal(static_cast<const MediaData&>(material).widgetdisplaypath);
    default:
        return QString();
    }
}

void BackupServer::backup(const QString& given)
{
    if (!m_manager || given.isEmpty())
        return;
    const QString folder = withSeparator(given);
    const QString archive = folder + QStringLiteral("backuped.kvpro");
    allowOwnerWrite(archive);
    // A failed save is only logged, and the media copy still goes ahead.
    if (!m_manager->engine() || ProgramFile(*m_manager, m_manager->commandTimer(), *m_manager->engine()).save(archive) != 0)
        qWarning() << "The program could not be backed up to" << archive;

    m_failedPaths.clear();
    for (DisplayDevice* screen : collect<DisplayDevice>(*m_manager)) {
        for (Act* act : collect<Act>(*screen)) {
            for (ActContent* window : collect<ActContent>(*act)) {
                for (Material* material : collect<Material>(*window))
                    copyMediaOf(material->data(), folder);
            }
        }
    }
    writeFailedList();
}

void BackupServer::copyMediaOf(const MaterialBase& material, const QString& folder)
{
    const QString path = mediaPath(material);
    if (path.isEmpty())
        return;
    const QFileInfo media(path);
    if (media.isFile()) {
        if (!copyFile(path, folder + media.fileName()))
            m_failedPaths.append(path);
    } else if (media.isDir()) {
        // QDir drops the trailing separator that mediaPath() adds, so "/m/a/" yields the name "a";
        // QFileInfo::fileName() would be empty here.
        const QString target = withSeparator(folder + QDir(path).dirName());
        // copyDir() does not create its top target, so the folder has to be made first.
        QDir().mkpath(target);
        if (!copyDir(path, target, true))
            m_failedPaths.append(target);
    }
}

void BackupServer::writeFailedList() const
{
    QByteArray list;
    for (const QString& path : m_failedPaths)
        list += path.toLocal8Bit() + '\n';
    // A run without failures also gets here and hands over an empty list.
    CheckedSaveFile::write(m_failedListPath, list);
}

bool BackupServer::copyFile(const QString& source, const QString& target)
{
    if (source.isEmpty())
        return false;
    if (QFileInfo::exists(target))
        return true;
    // The leading slash places the temporary file inside the target's folder, so the final rename
    // normally stays within one file system.
    if (!BlockFileCopy(QStringLiteral("/qt_temp.")).copy(source, target))
        return false;
    allowOwnerWrite(target);
    return true;
}

bool BackupServer::copyDir(const QString& source, const QString& target, bool overwrite)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return false;
    const QString sourceFolder = withSeparator(source);
    const QString targetFolder = withSeparator(target);
    bool copied = true;
    // Hidden and System bring in dot files and broken links. NoDotAndDotDot keeps the recursion
    // from entering the folder itself or its parent.
    const QFileInfoList entries =
        sourceDir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString sourceEntry = sourceFolder + entry.fileName();
        const QString targetEntry = targetFolder + entry.fileName();
        // A link is copied as what it points to is, never followed into a folder.
        if (entry.isFile() || entry.isSymLink()) {
            if (overwrite)
                allowOwnerWrite(targetEntry);
            QFile::copy(sourceEntry, targetEntry);
        } else if (entry.isDir()) {
            QDir().mkpath(targetEntry);
            // A failed sub-folder is remembered in the result, but the remaining entries are still
            // gone through.
            if (!copyDir(sourceEntry, targetEntry, overwrite))
                copied = false;
        }
    }
    return copied;
}

#include "moc_BackupServer.cpp"
