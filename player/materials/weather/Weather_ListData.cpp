/*
 * Stores the values of array elements by index and passes pairs without an index to the base map.
 * setCount must come first, because put refuses an index beyond the current size.
 */
#include "Weather_ListData.h"

#include <algorithm>

bool Weather_ListData::put(int32_t level, int32_t index, const std::string& key, std::string& value)
{
    // Must run before the lock is taken: the base locks the same mutex, which is not recursive.
    if (index < 0)
        return Weather_Base::put(level, index, key, value);
    cleanValue(value);
    std::lock_guard<std::mutex> guard(mutex_);
    if (index >= static_cast<int>(elements_.size()))
        return false;
    elements_[static_cast<size_t>(index)][key] = value;
    return true;
}

bool Weather_ListData::setCount(int32_t count)
{
    std::lock_guard<std::mutex> guard(mutex_);
    // A negative count empties the list instead of becoming a huge size.
    elements_.resize(static_cast<size_t>(std::max(count, 0)));
    return true;
}

bool Weather_ListData::get(int index, const std::string& key, std::string& value) const
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (index < 0 || index >= static_cast<int>(elements_.size()))
        return false;
    return lookUp(elements_[static_cast<size_t>(index)], key, value);
}

int Weather_ListData::count() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return static_cast<int>(elements_.size());
}
