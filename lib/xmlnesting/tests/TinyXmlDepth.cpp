#include "TinyXmlDepth.h"

#include "Utf8Text.h"
#include "XmlNesting.h"

#include <string>
#include <tinyxml.h>
#include <utility>
#include <vector>

int tinyXmlDepth(std::string_view text)
{
    const std::string copy(text); // the parser reads a NUL-terminated text
    TiXmlDocument doc;
    doc.Parse(copy.c_str(), nullptr, isValidUtf8(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    // Elements the parser entered stay in the tree even when it stopped on an error.
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open{{&doc, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        for (const TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement()) {
            deepest = std::max(deepest, depth + 1);
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

bool nestingCheckHolds(std::string_view text, int maxDepth)
{
    return !nestsWithin(text, maxDepth) || tinyXmlDepth(text) <= maxDepth + 1;
}
