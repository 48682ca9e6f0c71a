#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

#include "runtime/GenerateUid.h"

#include <string>

struct ClockData;
struct ImageData;
struct MediaData;
struct SingleLineTxtData;
struct TimingData;
struct WeatherData;
struct WebData;
struct WinPrintData;

// What a material the editor makes starts with, beyond its record's constructor:
// the program tree and the window editor both fill new materials through these, so
// that a material looks the same whichever way it was added. No parent is set.
namespace NewMaterialDefaults {

// A new material of this kind with a fresh uid; it belongs to no window yet.
template <typename T>
T* make(int kind)
{
    auto* material = new T;
    material->data().itemtype = kind;
    material->data().uid = newUid();
    return material;
}

// The name of a typed text: its first ten characters, with "..." when it is longer.
QString typedTextName(const QString& text);

// A simple (kind 12) or coloured (kind 33) text typed for a window of this height:
// size 48 centred, or the window's height at the top when the window is lower.
void setTypedText(SingleLineTxtData& data, const QString& text, int windowHeight, bool simple);
// A text read from a file: the first ten characters and "......" as its name.
void setFileText(SingleLineTxtData& data, const QString& text, const QString& path);
void setPicture(ImageData& data, const QString& path);
void setCamera(MediaData& data, const std::string& device);
void setClock(ClockData& data);
// Counts down to eight days after now.
void setTimer(TimingData& data, const QDateTime& now);
void setWeather(WeatherData& data, const QSize& drawSize);
// Captures the primary screen's client area (fullScreenClientSize).
void setDesktopCapture(WinPrintData& data);
void setWebPage(WebData& data);

} // namespace NewMaterialDefaults
