#pragma once

#include <string_view>

// How deep TinyXML actually nests the elements of a text, parsed the way the
// readers parse it (UTF-8 when the text is well-formed UTF-8, else byte by byte).
// Only for texts the nesting check passed at a small limit: the parse recurses.
int tinyXmlDepth(std::string_view text);

// Checks the nesting check against the parser: when it lets a text through at
// maxDepth, the parser must not nest that text deeper, but for one more level of
// an empty element (or an unfinished one, where it stops) that it enters and
// leaves without going further. False on a mismatch.
bool nestingCheckHolds(std::string_view text, int maxDepth);
