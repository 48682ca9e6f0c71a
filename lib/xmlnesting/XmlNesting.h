#pragma once

#include <string_view>

// Whether the elements of an XML text nest at most maxDepth deep, counted from
// its markup without parsing it. TinyXML parses recursively: a file nested
// hundreds of thousands of levels deep would overflow the stack, so such a file
// is refused before it is parsed. Comments and CDATA sections are skipped; an
// attribute value holding '>' may miscount a level, which matters only near the
// limit. Unfinished markup counts as within: the parser reports it.
bool nestsWithin(std::string_view text, int maxDepth);

// The depth the readers of program, project and configuration files allow. Those
// files nest a dozen levels; a thousand is beyond any real one and far within
// what the recursive parser can take.
constexpr int kXmlNestingLimit = 1000;
