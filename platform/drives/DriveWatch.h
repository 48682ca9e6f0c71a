#pragma once

#include "IDriveList.h"

#include <QObject>

class QSocketNotifier;

// Follows the removable drives: what the list holds at construction, and each
// drive that arrives or goes. The kernel marks the mount table when something is
// mounted or unmounted; then the list is read again. GUI thread.
class DriveWatch : public QObject {
    Q_OBJECT
public:
    // An empty mountTable watches nothing: only rescan() looks again.
    explicit DriveWatch(const IDriveList& drives, const QString& mountTable = QStringLiteral("/proc/self/mounts"),
                        QObject* parent = nullptr);
    ~DriveWatch() override;

    // The drives known now, in arrival order; a drive keeps the sizes it arrived with.
    RemovableDriveList drives() const { return m_known; }

public slots:
    // Reads the list again and reports the differences.
    void rescan();

signals:
    void driveArrived(const RemovableDrive& drive);
    void driveRemoved(const QString& path);

private:
    void mountTableChanged();

    const IDriveList& m_drives;
    RemovableDriveList m_known;
    int m_mountTable = -1;
    QSocketNotifier* m_notifier = nullptr;
};
