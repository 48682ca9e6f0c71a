#pragma once

#include <QByteArray>

// What is playing, for the hot-key pop-up: UTF-8 names of the current act, window and file.
struct HotkeyPlayInfo {
    QByteArray actName;
    QByteArray windowName;
    QByteArray fileName;
};
