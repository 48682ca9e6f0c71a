#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Points XDG_RUNTIME_DIR at a temporary folder while it lives, as a fresh login
// would: local sockets and presence locks of a test stay apart from everybody's.
// The folder is its owner's alone (QTemporaryDir makes it so), as a login's is.
class TemporaryRuntimeDir {
public:
    TemporaryRuntimeDir() : saved_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }
    ~TemporaryRuntimeDir() { qputenv("XDG_RUNTIME_DIR", saved_); }

    bool isValid() const { return dir_.isValid(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};
