#pragma once

#include <QString>

// What the operator is told when a send is refused because a card firmware
// update holds the line; one text wherever the refusal happens.
namespace FirmwareUpdateBusy {

QString refusal();

} // namespace FirmwareUpdateBusy
