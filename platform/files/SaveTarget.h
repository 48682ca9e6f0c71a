#pragma once

#include <QString>

#include <sys/stat.h>

// The place of a file this user saves or reads as its own, found one folder at a
// time from the root through descriptors, so that no name is resolved again after
// it was looked at. A symbolic link, in any part of the path, is followed only
// when it belongs to this user (or root) and stands in a folder nobody else can
// write into: a link another user planted in a folder where others may make
// names (/tmp) would choose which of this user's files is replaced or read. A file
// of another user in such a folder is not taken either: its owner put it there
// (and the folder's sticky bit would refuse the rename at the very end).
//
// The folder found is held open (O_DIRECTORY | O_NOFOLLOW): a save makes its
// temporary and renames it there, relative to that descriptor.
class SaveTarget {
public:
    // A reason in English, as the log keeps it, and in the program's language, as
    // the user reads it.
    struct Reason {
        QString logged;
        QString shown;
        bool isEmpty() const { return logged.isEmpty(); }
    };

    // What the file is found for: the reasons say what is not done.
    enum class Use { Save, Read };
    explicit SaveTarget(const QString& path, Use use = Use::Save);
    ~SaveTarget();
    SaveTarget(const SaveTarget&) = delete;
    SaveTarget& operator=(const SaveTarget&) = delete;

    // Why the file is not to be saved or read, naming the link, folder or file met
    // and its owner; empty when it may be.
    QString refusal() const { return refusal_.logged; }
    const Reason& refusalSaid() const { return refusal_; }

    // The folder the file is in (held open) and its name there.
    int folder() const { return folder_; }
    QString folderPath() const { return folderPath_; }
    QString name() const { return name_; }

    // Whether a file stood at the name when it was looked at, and its mode.
    bool exists() const { return exists_; }
    mode_t mode() const { return mode_; }

    // What stands at the name now, when the rule refuses it; empty otherwise.
    Reason refusalOfWhatIsThereNow() const;
    // What stands at a name that was free when looked at: a save does not replace it.
    Reason whyTaken() const;
    // Why the folder refused a name of the save, given the error it met.
    Reason whyNotWritten(int error) const;

    // The file at path opened for reading (O_NOFOLLOW) when the rule allows it;
    // -1 with refusal set otherwise.
    static int openForReading(const QString& path, QString* refusal);

private:
    bool walk(const QString& path, int links);
    bool enterFolder(const QString& name);
    bool followLink(const QString& at, const QString& rest, int links);
    bool lookAtName(int links);
    bool refuse(const Reason& why);
    int openName(Reason* why) const;

    Use use_;
    int folder_ = -1;
    struct stat folderStat_ {};
    QString folderPath_;
    QString name_;
    bool exists_ = false;
    mode_t mode_ = 0;
    Reason refusal_;
};
