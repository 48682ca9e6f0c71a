#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

#include <sys/types.h>

#include "SaveTarget.h"

// A file written whole or not at all. Writes go to a temporary file beside the
// target; commit() replaces the target only when every write and the sync to disk
// succeeded, and otherwise removes the temporary and leaves the earlier file as it
// was. Nothing is buffered and a short write is a failure (a last flush's error on
// a full disk, or a cut write, would otherwise put an empty or cut file in the
// target's place); the folder is synced after the rename, so that the new file is
// what a crash leaves. The temporary is the owner's alone (0600) while it is
// written; just before the rename it gets the mode set through the device, else
// the mode of the file it replaces, else that of a new file under the umask.
//
// A save never writes through a symbolic link another user could have planted,
// in any part of the path, nor replaces another user's file in a folder others
// write into (SaveTarget): it fails naming the link, folder or file and its owner.
// The temporary is made (O_CREAT | O_EXCL | O_NOFOLLOW) and renamed relative to
// the folder found then, held open: no name is resolved again.
//
// Every failure is logged here once, with the file's name, in English; the caller
// shows errorString(), in the program's language, where a user should learn of it.
class CheckedSaveFile {
public:
    explicit CheckedSaveFile(const QString& path);
    ~CheckedSaveFile();
    CheckedSaveFile(const CheckedSaveFile&) = delete;
    CheckedSaveFile& operator=(const CheckedSaveFile&) = delete;

    bool open(QIODevice::OpenMode mode = QIODevice::WriteOnly);
    // The device to write to; its setPermissions() sets the saved file's mode.
    QFileDevice& device() { return file_; }
    bool commit();
    // Gives the save up: the target stays as it was, and a commit() after it fails.
    void cancel();
    QString errorString() const { return error_; }

    // The whole of bytes as the file at path; error, when given, says why not.
    static bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

private:
    // Writes all it is given or fails with the reason.
    class Device final : public QFile {
    public:
        bool failed() const { return failed_; }
        bool setPermissions(QFileDevice::Permissions permissions) override;
        // The mode set through setPermissions() since the save was opened.
        std::optional<mode_t> mode() const { return mode_; }
        void forgetMode() { mode_.reset(); }

    protected:
        qint64 writeData(const char* data, qint64 length) override;

    private:
        bool failed_ = false;
        std::optional<mode_t> mode_;
    };

    bool makeTemporary(QIODevice::OpenMode mode);
    mode_t finalMode() const;
    bool rename();
    // Logs the reason in English; errorString() gives it in the program's language.
    bool fail(const SaveTarget::Reason& error);
    bool fail(const QString& error);
    void syncFolder() const;

    QString path_;
    std::unique_ptr<SaveTarget> target_;
    QByteArray temporary_;
    int descriptor_ = -1;
    Device file_;
    QString error_;
};
