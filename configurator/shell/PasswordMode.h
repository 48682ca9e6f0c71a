#pragma once

#include <QMetaType>

// Which access codes a code box accepts and what opens when one is right.
enum PasswordMode {
    PasswordModeButtons = 0,        // first code: brightness panel; third code: card firmware dialog
    PasswordModeHardware = 1,       // first code: hardware setting panel
    PasswordModeHardwareNext = 2,   // first code: next step of the hardware setting dialog
    PasswordModeFunctionCard = 3,   // first code: whatever the creator connected
    PasswordModeLocked = 4,         // every code refused
    PasswordModeClusterRelevance = 5 // second code: player-box list dialog
};
Q_DECLARE_METATYPE(PasswordMode)
