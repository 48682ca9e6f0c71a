#pragma once

#include "Weather_Base.h"

#include <map>
#include <string>
#include <vector>

// The sink of an array answer: one map per element, beside the map of the answer's
// own top-level pairs. setCount resizes the list (new maps empty, surplus ones gone);
// the maps themselves are never emptied, as for Weather_Base.
class Weather_ListData : public Weather_Base {
public:
    bool put(int32_t level, int32_t index, const std::string& key, std::string& value) override;
    bool setCount(int32_t count) override;

    using Weather_Base::get;
    // False for an index outside the list.
    bool get(int index, const std::string& key, std::string& value) const;
    int count() const;

private:
    std::vector<std::map<std::string, std::string>> elements_;
};
