#pragma once

#include <QProcess>
#include <QString>

// An X server of the test's own, on a display number the server picks itself
// (-displayfd), so runs at the same time never meet. Ends with the object.
class XvfbServer {
public:
    // extra: more of the server's options (as "-extension", "MIT-SHM").
    XvfbServer(int width, int height, const QStringList& extra = {});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N" once the server accepts clients, else empty; error() tells why.
    QString display() const { return display_; }
    QString error() const { return error_; }
    // The environment of a Qt program that shows its windows on this server.
    QProcessEnvironment clientEnvironment() const;
    qint64 processId() const { return server_.processId(); }

private:
    QProcess server_;
    QString display_;
    QString error_;
};
