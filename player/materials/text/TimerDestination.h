#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A timer's destination "yyyy/MM/dd hh:mm:ss" in local time, as seconds since 1970
// (daylight saving as the system's time zone has it). Nothing for a text that does
// not hold all six numbers, such as the empty destination of a new timer.
std::optional<int64_t> parseDestination(const std::string& text);
