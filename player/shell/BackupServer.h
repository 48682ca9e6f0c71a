#pragma once

#include <QObject>
#include <QStringList>

class DisplayDeviceManager;
struct MaterialBase;

// Writes the whole program model into a backup folder as "backuped.kvpro", with
// a copy of every media file and folder the materials use; the paths whose copy
// failed are listed in "falidedPath.txt". Runs in the backup thread; the model's
// lists are read under their locks.
class BackupServer : public QObject {
    Q_OBJECT
public:
    static BackupServer* instance();
    static void release();

    void setManager(DisplayDeviceManager* manager) { m_manager = manager; }
    // Where the failed paths are listed; "falidedPath.txt" in the working folder by default.
    void setFailedListPath(const QString& path) { m_failedListPath = path; }

    // One backup into the folder; nothing without a screen manager or a folder.
    void backup(const QString& folder);
    QStringList failedPaths() const { return m_failedPaths; }

    // A target that exists counts as copied and is left as it is.
    static bool copyFile(const QString& source, const QString& target);
    // Copies the folder's entries into target (which exists); files already there
    // stay unless overwrite. False when the source is missing or a sub-folder failed.
    static bool copyDir(const QString& source, const QString& target, bool overwrite);
    // The media file or folder a material uses, by its kind; empty for none.
    static QString mediaPath(const MaterialBase& material);

private:
    BackupServer() = default;

    void copyMediaOf(const MaterialBase& material, const QString& folder);
    void writeFailedList() const;

    DisplayDeviceManager* m_manager = nullptr;
    QStringList m_failedPaths;
    QString m_failedListPath = QStringLiteral("falidedPath.txt");
};
