#pragma once

#include "BackupState.h"
#include "MediaSources.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <climits>
#include <mutex>

class BackupProgressDialog;

// Runs one copy job in its own thread, with a small progress window: the USB
// export of the current project, its backup into a folder, or the copy of a
// recording onto a drive. Media are stored under their MD5 sums in "Resource".
// The result reaches the starter through signalCallBackFinish (queued). A job
// still running when the worker is destroyed is cancelled and waited for.
class PlayerBkPro : public QThread {
    Q_OBJECT
public:
    enum Mode { UsbExport = 0, FolderBackup = 2, RecordingCopy = 3 };
    enum ListChoice { UpdateProgram = 0, UpdateProject = 1, SpotsProgram = 2 };

    PlayerBkPro();
    ~PlayerBkPro() override;

    // Modes 0 and 2: the target folder, made when missing; kept with a trailing separator.
    void setTargetFolder(const QString& path);
    // Mode 3: the target file, nothing made.
    void setTargetFile(const QString& path) { m_targetPath = path; }
    QString targetPath() const { return m_targetPath; }
    void setMode(Mode mode) { m_mode = mode; }
    void setSourcePath(const QString& path) { m_sourcePath = path; }
    void setProjectFile(const QString& path) { m_projectFile = path; }
    void setListChoice(int choice) { m_listChoice = choice; }
    void setFreeGB(float freeGB) { m_freeGB = freeGB; }
    // The folder the USB export packs into; the player's backup folder by default.
    void setPackFolder(const QString& path) { m_packFolder = path; }

    // Waits for the job's end; once true, all the job wrote (its signals to
    // direct receivers included) is seen by the caller.
    bool waitForJob(unsigned long ms = ULONG_MAX);

    int state() const { return m_state; }
    BackupProgressDialog* dialog() const { return m_dialog; }

    // The copy of one file in blocks, with progress lines; the temporary copy lies
    // beside the target's folder until it is complete. A target that exists
    // counts as copied. Stops before the next block once cancelled.
    bool copyFileWithProgress(const QString& source, const QString& target);

    // "UpdateProgram", "UpdateProject" or "SpotsProgram".
    static QString listFileName(int choice);

signals:
    void signalUiShow();
    void signalUiHide();
    void signalUiPartShow();
    void signalProgropbarValue(int value);
    void signalProgropbarMax(int maximum);
    void signalTextedit(const QString& line);
    void signalSetTextedit(const QString& name, int percent);
    void signalCallBackFinish(BACKUP_STATE state);

public slots:
    // GUI thread; the job sees it before its next block.
    void BackUpCancel() { m_state = BackupCancelled; }

protected:
    void run() override;

private:
    void usbExport();
    void folderBackup();
    void recordingCopy();
    // Starts a project job: the window shows and nothing has failed yet.
    void beginJob();
    void finishProjectJob();
    // Empties the target folder and makes it again. False when the target is a
    // link or keeps one that its removal could not take away: nothing of the job
    // is written then, and it ends as a failed copy does, its window open with
    // the reason.
    bool recreateTarget();
    bool refuseTarget(const QString& reason);
    // Reads the media lists of the scanned folder and, for the USB export, copies
    // the program documents; then checks the space and copies the media. False
    // when a media file is larger than the free space.
    bool copyProgramsAndMedia(const QString& scanFolder, bool withPrograms);
    bool enoughSpaceForEachMedia();
    void copyMedia();
    bool writeListFile(const QString& path) const;
    bool failCopy(const QString& name);

    BackupProgressDialog* m_dialog = nullptr;
    MediaSources m_sources;
    QStringList m_programNames;
    QString m_sourcePath;
    QString m_targetPath;
    QString m_projectFile;
    QString m_packFolder;
    Mode m_mode = UsbExport;
    int m_listChoice = UpdateProject;
    // Written by the GUI thread's cancel, read by the job before each block.
    std::atomic<int> m_state{BackupRunning};
    bool m_copyFailed = false;
    float m_freeGB = 0;
    // Held by the job from begin to end: the hand-over to the thread that waits.
    std::mutex m_jobRunning;
};
