#pragma once

#include "StartSettings.h"

#include <QString>

// The player's start-settings file "startcfg.kvsetting", as the daemon reads it:
// an XML document whose root "StartSettingPanel" (version "1.0") holds a
// "StartSetting" element with one text element per setting; its times are
// "hh:mm:ss".
namespace StartSettingsFile {

// Resets settings to their defaults (AutoStart kept), then reads the settings the
// daemon uses from path. A missing or unreadable file, another root or another
// version leaves the defaults; elements of other names are skipped.
void read(const QString& path, StartSettings& settings);

} // namespace StartSettingsFile
