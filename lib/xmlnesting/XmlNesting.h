#pragma once

#include <string_view>

// Whether the elements of an XML text nest at most maxDepth deep, counted from
// its markup without parsing it. TinyXML parses recursively: a file nested
// hundreds of thousands of levels deep would overflow the stack, so such a file
// is refused before it is parsed.
//
// The count follows TinyXML's own reading of the markup, so that no element the
// parser opens escapes it: quoted attribute values, comments, CDATA sections,
// the XML declaration and other "<!" and "<?" markup are skipped the way the
// parser skips them, and the text ends at its first NUL as the parser's does.
// A text is never counted shallower than the parser would nest it, only, in a
// contrived case, deeper. Unfinished markup counts as within: the parser stops
// there and reports it.
//
// This holds when the text is parsed as UTF-8 only if it is valid UTF-8 (see
// Utf8Text.h), and byte by byte (TIXML_ENCODING_LEGACY) otherwise.
bool nestsWithin(std::string_view text, int maxDepth);

// The depth the readers of program, project and configuration files allow. Those
// files nest a dozen levels; a thousand is beyond any real one and far within
// what the recursive parser can take.
constexpr int kXmlNestingLimit = 1000;
