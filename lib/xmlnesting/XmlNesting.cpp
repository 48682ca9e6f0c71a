#include "XmlNesting.h"

namespace {

// The position after the first terminator at or after from, or the end.
size_t skipPast(std::string_view text, size_t from, std::string_view terminator)
{
    const size_t found = text.find(terminator, from);
    return found == std::string_view::npos ? text.size() : found + terminator.size();
}

bool startsWithAt(std::string_view text, size_t at, std::string_view prefix)
{
    return text.substr(at, prefix.size()) == prefix;
}

} // namespace

bool nestsWithin(std::string_view text, int maxDepth)
{
    int depth = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        if (startsWithAt(text, at, "<!--")) {
            at = skipPast(text, at, "-->");
            continue;
        }
        if (startsWithAt(text, at, "<![CDATA[")) {
            at = skipPast(text, at, "]]>");
            continue;
        }
        const size_t end = text.find('>', at);
        if (end == std::string_view::npos)
            return true;
        const char kind = at + 1 < text.size() ? text[at + 1] : '\0';
        if (kind == '/')
            --depth;
        else if (kind != '?' && kind != '!' && text[end - 1] != '/' && ++depth > maxDepth)
            return false;
        at = end + 1;
    }
    return true;
}
