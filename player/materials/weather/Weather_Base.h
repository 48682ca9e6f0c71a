#pragma once

#include "IKeyValue.h"

#include <map>
#include <mutex>
#include <string>

// The sink of an object answer: its top-level scalar pairs in one ordered map.
// It is never emptied: a new answer overwrites the keys it holds, and keys it lacks
// keep the values of earlier answers.
//
// The sinks are shared: the GUI thread fills them through the data store while
// playing materials fill and read them on the engine's thread. Each call holds the
// sink's lock, so a reader sees every pair whole; a frame drawn while an answer
// arrives may show some values of the old answer and some of the new.
class Weather_Base : public IKeyValue {
public:
    // Stores the cleaned value only for pairs of the answer itself (level 0, index -1).
    bool put(int32_t level, int32_t index, const std::string& key, std::string& value) override;
    bool setCount(int32_t) override { return false; }
    bool get(const std::string& key, std::string& value) const;

    // Every double quote and line feed taken out, wherever they stand.
    static void cleanValue(std::string& value);

protected:
    static bool lookUp(const std::map<std::string, std::string>& map, const std::string& key, std::string& value);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
};
