#pragma once

#include <string_view>

// Whether text is valid UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF. TinyXML may read a text as UTF-8
// only when it is: in that mode the parser takes a lead byte and the bytes after
// it as one character, so a stray lead byte would hide the quote or '<' after it.
bool isValidUtf8(std::string_view text);
