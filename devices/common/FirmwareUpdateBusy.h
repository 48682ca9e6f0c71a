#pragma once

#include <QString>

// What the operator is told when a send is refused because a card firmware
// update holds the line; one text wherever the refusal happens.
namespace FirmwareUpdateBusy {

QString refusal();
// A change of the network adapter refused: the update goes on on adapter.
QString adapterKept(const QString& adapter);

} // namespace FirmwareUpdateBusy
