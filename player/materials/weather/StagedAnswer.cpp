#include "StagedAnswer.h"

#include "HttpGet.h"
#include "IKeyValue.h"

// No more than an answer may bring, although an object's text is handed over at
// every level it lies under.
const size_t StagedAnswer::kMostBytes = HttpGet::kDefaultMaxBytes;

void StagedAnswer::setCount(int32_t count)
{
    steps_.push_back({true, 0, count, {}, {}});
}

void StagedAnswer::put(int32_t level, int32_t index, const std::string& key, std::string value)
{
    bytes_ += key.size() + value.size();
    if (!isFull())
        steps_.push_back({false, level, index, key, std::move(value)});
}

void StagedAnswer::handTo(IKeyValue& sink)
{
    for (Step& step : steps_) {
        if (step.isCount)
            sink.setCount(step.index);
        else
            sink.put(step.level, step.index, step.key, step.value);
    }
}
