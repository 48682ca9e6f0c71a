#include "SaveTarget.h"

#include "UserName.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many as the kernel follows in one path.
constexpr int kMostLinks = 40;

bool statOf(const QString& path, struct stat& st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString ownerOf(const struct stat& st)
{
    return QStringLiteral("user %1").arg(QString::fromStdString(ipc::userName(st.st_uid)));
}

// Large enough for the entries of a local group or user.
constexpr size_t kEntryBuffer = 16384;

// This user's login name; empty when unknown.
std::string ownName()
{
    std::vector<char> buffer(kEntryBuffer);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return found->pw_name;
}

// Whether an account other than this user has gid as its primary group; when the
// accounts cannot all be read, it may.
bool anotherHasAsPrimaryGroup(gid_t gid)
{
    std::vector<char> buffer(kEntryBuffer);
    passwd entry {};
    passwd* found = nullptr;
    bool another = false;
    int result = 0;
    ::setpwent();
    while (!another && (result = ::getpwent_r(&entry, buffer.data(), buffer.size(), &found)) == 0 && found)
        another = found->pw_gid == gid && found->pw_uid != ::geteuid();
    ::endpwent();
    return another || (result != 0 && result != ENOENT);
}

// A group of this user alone: it is this user's, is listed with no other member
// and is no other account's primary group. Unsure counts as shared.
bool isPersonalGroup(gid_t gid)
{
    std::vector<char> buffer(kEntryBuffer);
    group entry {};
    group* found = nullptr;
    const std::string me = ownName();
    if (me.empty() || ::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    bool listed = false;
    for (char** member = found->gr_mem; *member; ++member) {
        if (me != *member)
            return false;
        listed = true;
    }
    return (listed || gid == ::getegid()) && !anotherHasAsPrimaryGroup(gid);
}

// Whether users other than this one may make, remove or rename names in folder:
// it is writable by all, by a group that is not this user's alone, or belongs to
// another user (root aside), who may make it so.
bool othersWriteInto(const QString& folder)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && !isPersonalGroup(st.st_gid))
        || (st.st_uid != ::geteuid() && st.st_uid != 0);
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// A reason in English, as the log keeps it; shown, when asked for, gets it in the
// program's language for the user.
QString said(QString* shown, const char* source, const QString& first, const QString& second,
             const QString& third = QString())
{
    const auto filled = [&](const QString& text) {
        return third.isNull() ? text.arg(first, second) : text.arg(first, second, third);
    };
    if (shown)
        *shown = filled(QCoreApplication::translate("SaveTarget", source));
    return filled(QString::fromLatin1(source));
}

// The refusal for the link or file at, or empty when the save may go on (to the
// link's target, or to the file).
QString refusalAt(const QString& at, const struct stat& st, QString* shown)
{
    const bool own = st.st_uid == ::geteuid();
    const bool shared = othersWriteInto(folderOf(at));
    if (!S_ISLNK(st.st_mode)) {
        if (own || !shared)
            return QString();
        return said(shown,
                    QT_TRANSLATE_NOOP("SaveTarget", "%1 belongs to %2, not to this user, in %3, a folder other users "
                                                    "can write into: a save does not replace it"),
                    at, ownerOf(st), folderOf(at));
    }
    if (!own)
        return said(shown,
                    QT_TRANSLATE_NOOP("SaveTarget", "%1 is a symbolic link that belongs to %2, not to this user: a "
                                                    "save does not write through it"),
                    at, ownerOf(st));
    if (shared)
        return said(shown,
                    QT_TRANSLATE_NOOP("SaveTarget", "%1 is a symbolic link in %2, a folder other users can write "
                                                    "into: a save does not write through it"),
                    at, folderOf(at));
    return QString();
}

} // namespace

QString SaveTarget::refusal(const QString& path, QString* shown)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        // Nothing there: a new file, made by the save itself.
        if (!statOf(at, st))
            return QString();
        const QString refused = refusalAt(at, st, shown);
        if (!refused.isEmpty() || !S_ISLNK(st.st_mode))
            return refused;
        at = QFile::symLinkTarget(at);
    }
    const QString tooMany = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(ELOOP)));
    if (shown)
        *shown = tooMany;
    return tooMany;
}

QString SaveTarget::whyNotWritten(const QString& path, QString* shown)
{
    const QFileInfo file(path);
    const QString folder = folderOf(file.exists() ? file.canonicalFilePath() : file.absoluteFilePath());
    // As this thread is now: the permission the save met, not the process's.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return said(shown, QT_TRANSLATE_NOOP("SaveTarget", "the folder %1 cannot be written into: %2"), folder,
                    QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}
