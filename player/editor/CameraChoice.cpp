/*
 * Handles what the user is told when adding a camera: a modal refusal, and the usable capture
 * devices that VideoVlc lists. Neither method keeps state.
 */
#include "CameraChoice.h"

#include "IDialogs.h"
#include "PopupDialog.h"
#include "video/VideoVlc.h"

#include <string>
#include <vector>

void CameraChoice::refuseSecondCamera(QWidget* parent)
{
    PopupDialog popup(parent);
    popup.setTitle(tr("Add Camera"));
    popup.setButtonMode(1);
    popup.setText(tr("The camera can not be added repeatedly in the file window."));
    popup.exec();
}

QStringList CameraChoice::deviceNames(dialogs::IDialogs& dialogs)
{
    std::vector<std::string> devices;
    VideoVlc::listCaptureDevices(devices);
    QStringList names;
    for (const std::string& device : devices) {
        if (!device.empty() && device != "none")
            names.append(QString::fromStdString(device));
    }
    // The warning does not replace the result: the caller still gets the empty list and has to
    // handle it.
    if (names.isEmpty())
        dialogs.warning(nullptr, tr("hint"), tr("Please check whether the video input device is normal."));
    return names;
}
