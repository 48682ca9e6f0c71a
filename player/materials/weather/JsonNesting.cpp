#include "JsonNesting.h"

namespace {

constexpr size_t kEnd = std::string_view::npos;

// The position after the string whose opening quote is at at; kEnd when it never ends.
size_t pastString(std::string_view text, size_t at)
{
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return kEnd;
}

// The position after the comment that starts at at, at itself when no comment starts there.
size_t pastComment(std::string_view text, size_t at)
{
    if (at + 1 >= text.size())
        return at;
    if (text[at + 1] == '*') {
        const size_t close = text.find("*/", at + 2);
        return close == kEnd ? kEnd : close + 2;
    }
    if (text[at + 1] == '/') {
        const size_t lineEnd = text.find_first_of("\r\n", at + 2);
        return lineEnd == kEnd ? kEnd : lineEnd + 1;
    }
    return at;
}

} // namespace

bool jsonFitsWithin(std::string_view text, int maxDepth, size_t maxValues)
{
    int depth = 0;
    // Each value but the first opens an array or an object or follows a comma.
    size_t values = 1;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = pastString(text, at);
            continue;
        }
        if (c == '/') {
            const size_t past = pastComment(text, at);
            if (past != at) {
                at = past;
                continue;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth || ++values > maxValues)
                return false;
        } else if (c == ',') {
            if (++values > maxValues)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        ++at;
    }
    return values <= maxValues;
}
