#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two pseudo terminals joined by socat: what is written to one end comes out
// of the other, like two serial ports on a null-modem cable.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();

    bool isUp() const { return m_up; }
    QString error() const { return m_error; }
    QString hostEnd() const { return m_dir.filePath(QStringLiteral("host")); }
    QString deviceEnd() const { return m_dir.filePath(QStringLiteral("device")); }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    bool m_up = false;
    QString m_error;
};
