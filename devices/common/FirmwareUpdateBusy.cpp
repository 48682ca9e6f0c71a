/*
 * Builds the translated texts for sends and adapter changes refused during a card firmware update.
 */
#include "FirmwareUpdateBusy.h"

#include <QCoreApplication>

namespace FirmwareUpdateBusy {

QString refusal()
{
    return QCoreApplication::translate(
        "FirmwareUpdateBusy",
        "A card firmware update is running: nothing else is sent to the cards until it ends. Try again then.");
}

QString adapterKept(const QString& adapter)
{
    // The adapter name is filled in after the lookup, so every translation has to keep the %1.
    return QCoreApplication::translate("FirmwareUpdateBusy",
                                       "A card firmware update is running: the network adapter stays %1 until it "
                                       "ends. Try again then.")
        .arg(adapter);
}

} // namespace FirmwareUpdateBusy
