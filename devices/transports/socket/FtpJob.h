#pragma once

#include <QString>

// One upload to a player box: a local file, or a local folder with every
// regular file below it, into a folder on the box.
struct FtpJob {
    QString local;
    bool folder = false;
    QString remoteFolder;
    QString host;
    QString user;
    QString password; // never logged
};
