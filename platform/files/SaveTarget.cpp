#include "SaveTarget.h"

#include "UserName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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

using Reason = SaveTarget::Reason;

// Words as they stand in both languages: a path, a name, an error of the system.
Reason plain(const QString& text)
{
    return {text, text};
}

// The reasons are written in English and translated for the user.
Reason said(const char* source)
{
    return {QString::fromLatin1(source), QCoreApplication::translate("SaveTarget", source)};
}

// text with its %1, %2... filled, each language with its own words.
template <typename... Parts>
Reason filled(const Reason& text, const Parts&... parts)
{
    return {text.logged.arg(parts.logged...), text.shown.arg(parts.shown...)};
}

Reason ownerOf(const struct stat& st)
{
    return filled(said(QT_TRANSLATE_NOOP("SaveTarget", "user %1")),
                  plain(QString::fromStdString(ipc::userName(st.st_uid))));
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

// Whether users other than this one may make, remove or rename names in a folder:
// it is writable by all, by a group that is not this user's alone, or belongs to
// another user (root aside), who may make it so.
bool othersWriteInto(const struct stat& folder)
{
    return (folder.st_mode & S_IWOTH) != 0 || ((folder.st_mode & S_IWGRP) != 0 && !isPersonalGroup(folder.st_gid))
        || (folder.st_uid != ::geteuid() && folder.st_uid != 0);
}

// Root's or this user's: what nobody else can have planted.
bool isTrusted(const struct stat& st)
{
    return st.st_uid == ::geteuid() || st.st_uid == 0;
}

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

Reason errorText(int error)
{
    return plain(QString::fromLocal8Bit(std::strerror(error)));
}

// The reasons, each in words of its own.

// What is not done, by a save or a load.
Reason notThroughIt(SaveTarget::Use use)
{
    return use == SaveTarget::Use::Save ? said(QT_TRANSLATE_NOOP("SaveTarget", "a save does not write through it"))
                                        : said(QT_TRANSLATE_NOOP("SaveTarget", "it is not read as this user's own"));
}

Reason notReplaced(SaveTarget::Use use)
{
    return use == SaveTarget::Use::Save ? said(QT_TRANSLATE_NOOP("SaveTarget", "a save does not replace it"))
                                        : said(QT_TRANSLATE_NOOP("SaveTarget", "it is not read as this user's own"));
}

Reason anotherUsersLink(const QString& link, const struct stat& st, SaveTarget::Use use)
{
    return filled(said(QT_TRANSLATE_NOOP("SaveTarget", "%1 is a symbolic link that belongs to %2, not to this user: %3")),
                  plain(link), ownerOf(st), notThroughIt(use));
}

Reason linkInASharedFolder(const QString& link, const QString& folder, const struct stat& folderStat,
                           SaveTarget::Use use)
{
    return filled(said(QT_TRANSLATE_NOOP("SaveTarget",
                                         "%1 is a symbolic link in %2, a folder of %3 other users can write into: %4")),
                  plain(link), plain(folder), ownerOf(folderStat), notThroughIt(use));
}

Reason anotherUsersFile(const QString& file, const struct stat& st, const QString& folder, SaveTarget::Use use)
{
    return filled(said(QT_TRANSLATE_NOOP("SaveTarget",
                                         "%1 belongs to %2, not to this user, in %3, a folder other users can write "
                                         "into: %4")),
                  plain(file), ownerOf(st), plain(folder), notReplaced(use));
}

Reason pathAndError(const QString& at, int error)
{
    return filled(plain(QStringLiteral("%1: %2")), plain(at), errorText(error));
}

Reason tooManyLinks(const QString& path)
{
    return pathAndError(path, ELOOP);
}

Reason cannotOpen(const QString& at, int error)
{
    return pathAndError(at, error);
}

Reason notAFile(const QString& at)
{
    return filled(said(QT_TRANSLATE_NOOP("SaveTarget", "%1 is not a regular file: it is not read")), plain(at));
}

Reason folderNotWritable(const QString& folder, int error)
{
    return filled(said(QT_TRANSLATE_NOOP("SaveTarget", "the folder %1 cannot be written into: %2")), plain(folder),
                  errorText(error));
}

// The refusal for the link or file at, in folder, or empty when it may be
// followed or replaced.
Reason refusalAt(const QString& at, const struct stat& st, const QString& folder, const struct stat& folderStat,
                 SaveTarget::Use use)
{
    if (S_ISLNK(st.st_mode) && !isTrusted(st))
        return anotherUsersLink(at, st, use);
    if (S_ISLNK(st.st_mode) && othersWriteInto(folderStat))
        return linkInASharedFolder(at, folder, folderStat, use);
    if (!S_ISLNK(st.st_mode) && st.st_uid != ::geteuid() && othersWriteInto(folderStat))
        return anotherUsersFile(at, st, folder, use);
    return {};
}

// As many as the kernel follows in one path.
constexpr int kMostLinks = 40;

// A folder is held for the names in it alone: one this user may only pass
// through (mode 0711) is held as well.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

SaveTarget::SaveTarget(const QString& path, Use use)
    : use_(use)
{
    walk(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), 0);
}

SaveTarget::~SaveTarget()
{
    if (folder_ >= 0)
        ::close(folder_);
}

// From the root, one folder at a time; a link starts the walk again at its target.
bool SaveTarget::walk(const QString& path, int links)
{
    if (folder_ >= 0)
        ::close(folder_);
    folder_ = ::open("/", kFolderFlags);
    if (folder_ < 0 || ::fstat(folder_, &folderStat_) != 0)
        return refuse(cannotOpen(QStringLiteral("/"), errno));
    folderPath_ = QStringLiteral("/");
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return refuse(cannotOpen(path, EISDIR));
    for (int part = 0; part + 1 < parts.size(); ++part) {
        if (enterFolder(parts.at(part)))
            continue;
        if (!refusal_.isEmpty())
            return false;
        name_ = parts.at(part);
        return followLink(joined(folderPath_, name_), parts.mid(part + 1).join(QLatin1Char('/')), links);
    }
    name_ = parts.last();
    return lookAtName(links);
}

// Into the folder name, unless it is a link (false, refusal empty) or refused.
bool SaveTarget::enterFolder(const QString& name)
{
    const QString at = joined(folderPath_, name);
    const int next = ::openat(folder_, QFile::encodeName(name).constData(), kFolderFlags);
    if (next >= 0) {
        ::close(folder_);
        folder_ = next;
        folderPath_ = at;
        return ::fstat(folder_, &folderStat_) == 0 || refuse(cannotOpen(at, errno));
    }
    const int error = errno;
    struct stat st {};
    if ((error != ELOOP && error != ENOTDIR)
        || ::fstatat(folder_, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISLNK(st.st_mode))
        return refuse(cannotOpen(at, error));
    refuse(refusalAt(at, st, folderPath_, folderStat_, use_));
    return false;
}

// The link name_ in the folder held, then rest of the path.
bool SaveTarget::followLink(const QString& at, const QString& rest, int links)
{
    if (links >= kMostLinks)
        return refuse(tooManyLinks(at));
    std::vector<char> target(PATH_MAX);
    const ssize_t length =
        ::readlinkat(folder_, QFile::encodeName(name_).constData(), target.data(), target.size() - 1);
    if (length < 0)
        return refuse(cannotOpen(at, errno));
    QString next = QFile::decodeName(QByteArray(target.data(), static_cast<int>(length)));
    if (!next.startsWith(QLatin1Char('/')))
        next = joined(folderPath_, next);
    if (!rest.isEmpty())
        next = joined(next, rest);
    return walk(QDir::cleanPath(next), links + 1);
}

// The last part: nothing (a new file), a link to follow, or a file to replace.
bool SaveTarget::lookAtName(int links)
{
    const QString at = joined(folderPath_, name_);
    struct stat st {};
    if (::fstatat(folder_, QFile::encodeName(name_).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || refuse(cannotOpen(at, errno));
    if (!refuse(refusalAt(at, st, folderPath_, folderStat_, use_)))
        return false;
    if (S_ISLNK(st.st_mode))
        return followLink(at, QString(), links);
    if (S_ISDIR(st.st_mode))
        return refuse(cannotOpen(at, EISDIR));
    exists_ = true;
    mode_ = st.st_mode & 07777;
    return true;
}

// False with the reason, true when there is none.
bool SaveTarget::refuse(const Reason& why)
{
    refusal_ = why;
    return why.isEmpty();
}

SaveTarget::Reason SaveTarget::refusalOfWhatIsThereNow() const
{
    const QString at = joined(folderPath_, name_);
    struct stat st {};
    if (folder_ < 0 || ::fstatat(folder_, QFile::encodeName(name_).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return refusalAt(at, st, folderPath_, folderStat_, use_);
}

SaveTarget::Reason SaveTarget::whyTaken() const
{
    const Reason refused = refusalOfWhatIsThereNow();
    if (!refused.isEmpty())
        return refused;
    return filled(said(QT_TRANSLATE_NOOP("SaveTarget", "%1 appeared at the name meanwhile: a save does not replace it")),
                  plain(joined(folderPath_, name_)));
}

SaveTarget::Reason SaveTarget::whyNotWritten(int error) const
{
    return folderNotWritable(folderPath_, error);
}

int SaveTarget::openForReading(const QString& path, QString* refusal)
{
    const SaveTarget target(path, Use::Read);
    Reason why = target.refusalSaid();
    const int descriptor = why.isEmpty() ? target.openName(&why) : -1;
    // A load that is refused goes on with its defaults: the log alone tells it.
    if (refusal)
        *refusal = why.logged;
    return descriptor;
}

// The file at the name, opened without following a link, when what was opened
// may be read.
int SaveTarget::openName(Reason* why) const
{
    const QString at = joined(folderPath_, name_);
    // Without blocking: a pipe put at the name would hold the open until a writer came.
    const int descriptor =
        ::openat(folder_, QFile::encodeName(name_).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        *why = refusalOfWhatIsThereNow();
        if (why->isEmpty())
            *why = cannotOpen(at, error);
        return -1;
    }
    // What was opened, should it have been put there after the look.
    struct stat st {};
    if (::fstat(descriptor, &st) != 0)
        *why = cannotOpen(at, errno);
    else if (S_ISDIR(st.st_mode))
        *why = cannotOpen(at, EISDIR);
    else
        *why = refusalAt(at, st, folderPath_, folderStat_, use_);
    // A pipe, a device or a socket is no state of this user's.
    if (why->isEmpty() && !S_ISREG(st.st_mode))
        *why = notAFile(at);
    // A file is read as files are, waiting on its disk.
    if (why->isEmpty() && ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        *why = cannotOpen(at, errno);
    if (why->isEmpty())
        return descriptor;
    ::close(descriptor);
    return -1;
}
