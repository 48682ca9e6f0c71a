#pragma once

#include <QString>

struct LEDGlobalData;

// "startcfg.kvsetting", the start settings as a small XML document that the
// daemon reads too: root "StartSettingPanel" version "1.0", inside it
// "StartSetting" with one text element per setting, in a fixed order.
namespace StartSettingsFile {

constexpr const char* kFileName = "startcfg.kvsetting";

// Reads the settings found in the file into settings. A missing, unreadable or
// broken file, another root or another version change nothing, and the answer says
// why (empty once read). Unknown elements are skipped; a flag is on exactly when
// its text is the number 1.
QString load(const QString& path, LEDGlobalData& settings);

// Writes every setting but "backup" (which is read, never written) through a
// temporary file; the file is left readable and writable for its owner only.
// A failure is logged and returns false, error, when given, saying why.
bool save(const QString& path, const LEDGlobalData& settings, QString* error = nullptr);

} // namespace StartSettingsFile
