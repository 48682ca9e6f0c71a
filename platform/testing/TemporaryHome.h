#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// Points HOME at a temporary folder while it lives, so that the desktop and pictures
// folders lie inside it; an XDG_CONFIG_HOME that could move them is set aside.
class TemporaryHome {
public:
    TemporaryHome()
        : savedHome_(qgetenv("HOME"))
        , savedConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qunsetenv("XDG_CONFIG_HOME");
        moveTo(root_.path());
    }

    ~TemporaryHome()
    {
        qputenv("HOME", savedHome_);
        if (!savedConfig_.isNull())
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    // A fresh HOME in a sub-folder of the temporary one, for one case of a table.
    void moveToFresh(const QString& name) { moveTo(root_.filePath(name)); }

    QString path(const QString& relative) const { return home_ + QLatin1Char('/') + relative; }

private:
    void moveTo(const QString& folder)
    {
        home_ = folder;
        QDir().mkpath(folder);
        qputenv("HOME", folder.toUtf8());
    }

    QTemporaryDir root_;
    QString home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};
