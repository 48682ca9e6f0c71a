#pragma once

#include <cstdint>
#include <string>

// The sink a weather answer is flattened into: pairs of a key and a value (UTF-8)
// at a nesting level, either of the answer itself (index -1) or of one element of
// an array (index 0 and up), after the sink was told how many elements there are.
class IKeyValue {
public:
    virtual ~IKeyValue() = default;
    // The sink may change value (it cleans it before storing); true when stored.
    virtual bool put(int32_t level, int32_t index, const std::string& key, std::string& value) = 0;
    virtual bool setCount(int32_t count) = 0;
};
