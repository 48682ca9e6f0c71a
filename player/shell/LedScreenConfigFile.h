#pragma once

#include <QString>

struct LEDScreenData;

// "led.kvcfg": one screen's container position, start, size, send mode and
// direction, root "LEDScreenConfig" version "1.0" with one "LEDScreen" inside.
namespace LedScreenConfigFile {

constexpr const char* kFileName = "led.kvcfg";

// "led.kvcfg" in the default project folder.
QString defaultPath();

// A failure is logged and returns false, error, when given, saying why.
bool save(const QString& path, const LEDScreenData& screen, QString* error = nullptr);

// Reads the file's values into screen; several "LEDScreen" elements all write into
// it, the last value winning. A missing or broken file, another root or another
// version change nothing; unknown elements are skipped.
void load(const QString& path, LEDScreenData& screen);

} // namespace LedScreenConfigFile
