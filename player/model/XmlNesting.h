#pragma once

#include <string_view>

// Whether the elements of an XML text nest at most maxDepth deep, counted from
// its markup without parsing it. TinyXML parses recursively: a file nested
// hundreds of thousands of levels deep would overflow the stack, so such a file
// is refused before it is parsed. Comments and CDATA sections are skipped; an
// attribute value holding '>' may miscount a level, which matters only near the
// limit. Unfinished markup counts as within: the parser reports it.
bool nestsWithin(std::string_view text, int maxDepth);
