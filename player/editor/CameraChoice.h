#pragma once

#include <QCoreApplication>
#include <QStringList>

class QWidget;

namespace dialogs {
class IDialogs;
}

// What adding a camera asks of the user, wherever it is added from: a window plays
// one camera only, and only a capture device that is present can be chosen.
class CameraChoice {
    Q_DECLARE_TR_FUNCTIONS(CameraChoice)
public:
    // Tells the user that the window has its camera already.
    static void refuseSecondCamera(QWidget* parent);
    // The capture devices by name, leaving out empty names and "none"; when none is
    // left the user is told so through dialogs.
    static QStringList deviceNames(dialogs::IDialogs& dialogs);
};
