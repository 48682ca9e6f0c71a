#include "FirmwareUpdateBusy.h"

#include <QCoreApplication>

namespace FirmwareUpdateBusy {

QString refusal()
{
    return QCoreApplication::translate(
        "FirmwareUpdateBusy",
        "A card firmware update is running: nothing else is sent to the cards until it ends. Try again then.");
}

} // namespace FirmwareUpdateBusy
