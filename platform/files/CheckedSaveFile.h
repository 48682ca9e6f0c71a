#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file written whole or not at all. Writes go to a temporary file beside the
// target; commit() replaces the target only when every write and the sync to disk
// succeeded, and otherwise removes the temporary and leaves the earlier file as it
// was. QSaveFile alone does not: an error of its last flush (all of a file under
// its write buffer's size on a full disk) is not seen by its commit, nor is a write
// the disk took only part of, and either puts an empty or cut file in the target's
// place. Here nothing is buffered and a short write is a failure; the folder is
// synced after the rename, so that the new file is what a crash leaves.
//
// A save never writes through a symbolic link another user could have planted,
// nor replaces another user's file in a folder others write into (SaveTarget): it
// fails naming the link or file and its owner.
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
    // The device to write to; its commit() is not to be called directly.
    QFileDevice& device() { return file_; }
    bool commit();
    // Gives the save up: the target stays as it was, and a commit() after it fails.
    void cancel();
    QString errorString() const { return error_; }

    // The whole of bytes as the file at path; error, when given, says why not.
    static bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

private:
    // Writes all it is given or fails with the reason.
    class Device final : public QSaveFile {
    public:
        using QSaveFile::QSaveFile;
        bool failed() const { return failed_; }

    protected:
        qint64 writeData(const char* data, qint64 length) override;

    private:
        bool failed_ = false;
    };

    // Logs error, in English; errorString() gives shown, in the program's language, where there is one.
    bool fail(const QString& error, const QString& shown = QString());
    bool failWithCause();
    void syncFolder() const;

    Device file_;
    QString error_;
};
