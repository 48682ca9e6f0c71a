#pragma once

#include "PasswordMode.h"

#include <QString>

class QSettings;

// The operator's access codes. They guard panels against slips, not against
// attackers; still they are settings (with the program's usual codes as
// defaults) rather than built in, and are never logged.
struct AccessCodes {
    QString first = "361";
    QString second = "735";
    QString third = ":QW";

    static AccessCodes fromSettings(QSettings& settings);
};

// What an accepted code opens.
enum class AccessTarget {
    Refused,
    ButtonsPanel,
    CardWareUpdateDialog,
    HardwareSettingPanel,
    HardwareSettingNextStep,
    CreatorOwn,
    ClusterRelevance,
};

AccessTarget accessTargetFor(PasswordMode mode, const QString& code, const AccessCodes& codes);
