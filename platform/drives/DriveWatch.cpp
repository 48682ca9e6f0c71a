/*
 * Keeps the known drives and reports how they differ from what the drive source returns on each
 * rescan. Construction takes the first list without signals; later a change of the mount table, or
 * a direct call, leads to rescan, which sends removals before arrivals. Drives are matched by path
 * alone, so changed sizes neither signal nor update the stored entry.
 */
#include "DriveWatch.h"

#include <QSocketNotifier>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool listed(const RemovableDriveList& drives, const QString& path)
{
    return std::any_of(drives.cbegin(), drives.cend(), [&path](const RemovableDrive& d) { return d.path == path; });
}

} // namespace

DriveWatch::DriveWatch(const IDriveList& drives, const QString& mountTable, QObject* parent)
    : QObject(parent)
    , m_drives(drives)
    , m_known(drives.removableDrives())
{
    // Lets the struct travel as an argument of queued signal connections.
    qRegisterMetaType<RemovableDrive>();
    if (mountTable.isEmpty())
        return;
    m_mountTable = ::open(mountTable.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (m_mountTable < 0)
        return;
    // The mount table signals a change as an exceptional condition (POLLPRI).
    m_notifier = new QSocketNotifier(m_mountTable, QSocketNotifier::Exception, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DriveWatch::mountTableChanged);
}

DriveWatch::~DriveWatch()
{
    // Deleted by hand, since QObject would delete this child only after the descriptor it watches
    // had been closed.
    delete m_notifier;
    if (m_mountTable >= 0)
        ::close(m_mountTable);
}

void DriveWatch::mountTableChanged()
{
    // Reading the table to its end acknowledges the change, so the notifier is quiet until the next one.
    char buffer[4096];
    ::lseek(m_mountTable, 0, SEEK_SET);
    while (::read(m_mountTable, buffer, sizeof buffer) > 0) {
    }
    rescan();
}

void DriveWatch::rescan()
{
    const RemovableDriveList now = m_drives.removableDrives();
    // A copy to walk, as m_known shrinks inside the loop.
    const RemovableDriveList before = m_known;
    for (const RemovableDrive& drive : before) {
        if (listed(now, drive.path))
            continue;
        // The list changes before the signal goes out, so a slot that calls drives() already sees
        // the new state.
        m_known.erase(std::remove_if(m_known.begin(), m_known.end(),
                                     [&drive](const RemovableDrive& d) { return d.path == drive.path; }),
                      m_known.end());
        emit driveRemoved(drive.path);
    }
    for (const RemovableDrive& drive : now) {
        // Looks in the growing m_known, not in before, so a path listed twice in now is reported
        // once.
        if (listed(m_known, drive.path))
            continue;
        m_known.append(drive);
        emit driveArrived(drive);
    }
}

#include "moc_DriveWatch.cpp"
