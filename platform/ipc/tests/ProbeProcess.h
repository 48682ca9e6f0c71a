#pragma once

#include "WaitUntil.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <string>

// The ipc probe as a child process, talked to line by line with deadlines.
class ProbeProcess {
public:
    explicit ProbeProcess(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(IPC_PROBE_PATH), arguments);
        process_.waitForStarted(hangDeadlineMs());
    }

    ~ProbeProcess()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(hangDeadlineMs());
    }

    // The next line the probe prints, or "" when none comes within timeoutMs.
    std::string readLine(int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!process_.canReadLine()) {
            const int left = timeoutMs - static_cast<int>(timer.elapsed());
            if (left <= 0 || !process_.waitForReadyRead(left))
                return process_.canReadLine() ? nextLine() : std::string();
        }
        return nextLine();
    }

    std::string ask(const std::string& command, int timeoutMs = 10000)
    {
        process_.write(QByteArray::fromStdString(command + "\n"));
        process_.waitForBytesWritten(timeoutMs);
        return readLine(timeoutMs);
    }

    // Asks the probe to end and waits for it; true when it ended with exit code 0.
    bool quit(int timeoutMs = 10000)
    {
        process_.write("quit\n");
        process_.closeWriteChannel();
        return process_.waitForFinished(timeoutMs) && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }

    // SIGKILL, as a crash would end it, and wait until it is gone.
    void killHard()
    {
        process_.kill();
        process_.waitForFinished(hangDeadlineMs());
    }

    qint64 pid() const { return process_.processId(); }

private:
    std::string nextLine() { return process_.readLine().trimmed().toStdString(); }

    QProcess process_;
};
