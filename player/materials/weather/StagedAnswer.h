#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class IKeyValue;

// What an answer of the weather service hands its sink, held back until the whole
// answer is flattened: an answer is taken whole or not at all. It may be made on
// one thread and handed to the sink on another. Once it holds more than kMostBytes
// of keys and values it is full, which refuses the answer.
class StagedAnswer {
public:
    static const size_t kMostBytes;

    void setCount(int32_t count);
    void put(int32_t level, int32_t index, const std::string& key, std::string value);
    bool isFull() const { return bytes_ > kMostBytes; }

    void handTo(IKeyValue& sink);

private:
    struct Step {
        bool isCount;
        int32_t level;
        int32_t index; // the count, for a count
        std::string key;
        std::string value;
    };
    std::vector<Step> steps_;
    size_t bytes_ = 0;
};
