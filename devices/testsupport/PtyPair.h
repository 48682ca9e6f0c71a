#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two pseudo terminals joined by socat: what is written to one end comes out
// of the other, like two serial ports on a null-modem cable. Unplugging ends
// socat, so both ends go as a USB-serial adapter's port goes; plugging in makes
// two new ones at the same paths.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();

    void unplug();
    // False (error() says why) when the ends do not come up.
    bool plugIn();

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
