#pragma once

#include "Utf8Text.h"

#include <QString>

#include <string>
#include <string_view>

// Texts inside the player are Unicode or UTF-8. Files written on Windows may hold
// GBK bytes instead, so 8-bit text that is not valid UTF-8 is taken as GBK.

// 8-bit text to Unicode: UTF-8, or GBK when the bytes are not valid UTF-8.
QString toWideString(std::string_view text);

// Unicode to the 8-bit text the archive stores: UTF-8.
std::string toMultiByteString(const QString& text);

// 8-bit text as UTF-8: unchanged when valid, converted from GBK otherwise.
std::string toUtf8(std::string_view text);

// Text in the system's ANSI code page, for the text, clock, timer and weather
// materials; that code page is UTF-8 here, so UTF-8 comes back unchanged and
// anything else comes back with each broken sequence replaced by U+FFFD.
std::string utf8ToAnsi(std::string_view utf8);

// The player's process-wide conversions between the system's ANSI code page and
// Unicode; that code page is UTF-8 here.

// length bytes of ANSI text to Unicode: a leading byte-order mark is dropped and the
// text ends at its first NUL.
QString ansiToWide(const char* bytes, int length);

// NUL-terminated UTF-8 text to Unicode.
QString utf8ToWide(const char* text);

// Unicode to ANSI text, without a terminating NUL.
std::string wideToAnsi(const QString& text);
