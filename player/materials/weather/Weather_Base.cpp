/*
 * Keeps an answer's top-level pairs in a map behind a lock, cleaning each value before it is
 * stored.
 */
#include "Weather_Base.h"

#include <algorithm>

void Weather_Base::cleanValue(std::string& value)
{
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '"' || c == '\n'; }),
                value.end());
}

bool Weather_Base::put(int32_t level, int32_t index, const std::string& key, std::string& value)
{
    // Changes the caller's string, even when the pair is then refused.
    cleanValue(value);
    if (level != 0 || index != -1)
        return false;
    std::lock_guard<std::mutex> guard(mutex_);
    values_[key] = value;
    return true;
}

bool Weather_Base::get(const std::string& key, std::string& value) const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return lookUp(values_, key, value);
}

// Takes no lock itself: the caller must hold the one guarding the map. On a miss, value stays
// untouched.
bool Weather_Base::lookUp(const std::map<std::string, std::string>& map, const std::string& key, std::string& value)
{
    const auto it = map.find(key);
    if (it == map.end())
        return false;
    value = it->second;
    return true;
}
