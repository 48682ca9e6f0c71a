#pragma once

#include <cstddef>
#include <string_view>

// Whether the arrays and objects of a JSON text nest at most maxDepth deep and hold at
// most maxValues values (arrays, objects and what they hold), counted
// from its brackets without parsing it. jsoncpp parses recursively and throws past
// its stack limit (a reader whose limit is maxDepth + 1 takes every text counted
// within), so a deeper text is refused before it is parsed.
//
// Strings and comments are skipped the way jsoncpp skips them, so that no bracket
// it opens escapes the count: a string runs to the first quote not escaped by a
// backslash, "/*" to the next "*/", "//" to the end of the line. Anywhere else every
// bracket counts, also where the parser would stop before it: a text is never counted
// shallower than it nests, only, in a broken one, deeper.
//
// Each value's tree costs jsoncpp about a hundred bytes. Values are counted as one
// more than the commas and opening brackets, never fewer than jsoncpp builds.
bool jsonFitsWithin(std::string_view text, int maxDepth, size_t maxValues);
