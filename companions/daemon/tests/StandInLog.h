#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <csignal>

// The log the stand-in players append to: one "<pid> <event>" line each.
class StandInLog {
public:
    explicit StandInLog(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // The pids that logged event, in order.
    QList<qint64> pidsWith(const QByteArray& event) const
    {
        QList<qint64> pids;
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return pids;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int space = line.indexOf(' ');
            if (space > 0 && line.mid(space + 1) == event)
                pids.append(line.left(space).toLongLong());
        }
        return pids;
    }

    int count(qint64 pid, const QByteArray& event) const { return pidsWith(event).count(pid); }

    // Kills every stand-in that ever logged, so none outlives its test.
    void killAll() const
    {
        for (qint64 pid : pidsWith("started"))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

private:
    QString path_;
};
