/*
 * Loads the access codes from the settings and decides what an entered code opens in a given mode.
 * The decision keeps no state, and a code that does not fit the mode ends in Refused.
 */
#include "AccessCodes.h"

#include <QSettings>

AccessCodes AccessCodes::fromSettings(QSettings& settings)
{
    // A default-built set supplies the value for each key that the settings lack.
    const AccessCodes defaults;
    AccessCodes codes;
    codes.first = settings.value("access/firstCode", defaults.first).toString();
    codes.second = settings.value("access/secondCode", defaults.second).toString();
    codes.third = settings.value("access/thirdCode", defaults.third).toString();
    return codes;
}

AccessTarget accessTargetFor(PasswordMode mode, const QString& code, const AccessCodes& codes)
{
    const bool first = code == codes.first;
    switch (mode) {
    case PasswordModeButtons:
        // The first code is tried before the third, so if both are set to the same text the
        // buttons panel opens.
        if (first)
            return AccessTarget::ButtonsPanel;
        return code == codes.third ? AccessTarget::CardWareUpdateDialog : AccessTarget::Refused;
    case PasswordModeHardware:
        return first ? AccessTarget::HardwareSettingPanel : AccessTarget::Refused;
    case PasswordModeHardwareNext:
        return first ? AccessTarget::HardwareSettingNextStep : AccessTarget::Refused;
    case PasswordModeFunctionCard:
        return first ? AccessTarget::CreatorOwn : AccessTarget::Refused;
    case PasswordModeClusterRelevance:
        return code == codes.second ? AccessTarget::ClusterRelevance : AccessTarget::Refused;
    case PasswordModeLocked:
        break;
    }
    return AccessTarget::Refused;
}
