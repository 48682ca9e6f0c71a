#include "XmlNesting.h"

namespace {

constexpr size_t kStop = std::string_view::npos; // the parser stops here

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A name starts with a letter or '_'; TinyXML takes every byte from 127 up as a letter.
bool startsName(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 127;
}

bool isNameChar(char c)
{
    return startsName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool startsWithAt(std::string_view text, size_t at, std::string_view prefix, bool ignoreCase = false)
{
    if (text.size() - at < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if ((ignoreCase ? lower(text[at + i]) : text[at + i]) != prefix[i])
            return false;
    return true;
}

// The position after the first terminator at or after from.
size_t pastTerminator(std::string_view text, size_t from, std::string_view terminator)
{
    const size_t found = text.find(terminator, from);
    return found == std::string_view::npos ? kStop : found + terminator.size();
}

// The position after the quote that closes the one at at.
size_t pastQuoted(std::string_view text, size_t at)
{
    const size_t close = text.find(text[at], at + 1);
    return close == std::string_view::npos ? kStop : close + 1;
}

// Reading UTF-8, TinyXML also skips the byte-order marks EF BB BF, EF BF BE and EF BF BF as blanks.
size_t skipBlanks(std::string_view text, size_t at, bool skipsMarks)
{
    while (at < text.size()) {
        if (skipsMarks
            && (startsWithAt(text, at, "\xEF\xBB\xBF") || startsWithAt(text, at, "\xEF\xBF\xBE")
                || startsWithAt(text, at, "\xEF\xBF\xBF")))
            at += 3;
        else if (isSpace(text[at]))
            ++at;
        else
            break;
    }
    return at;
}

// A start tag from its name on. Where the parser goes on past a quote, the quote
// opened a value, which is skipped whole; "/>" closes the element empty.
size_t pastStartTag(std::string_view text, size_t at, bool& empty)
{
    bool afterSlash = false;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '>') {
            empty = afterSlash;
            return at + 1;
        }
        if (isQuote(c)) {
            at = pastQuoted(text, at);
            if (at == kStop)
                return kStop;
            afterSlash = false;
            continue;
        }
        afterSlash = c == '/';
        ++at;
    }
    return kStop;
}

// One attribute of the declaration: name, '=', then a quoted value or one up to a
// blank, '/' or '>'; a quote inside an unquoted value stops the parser.
size_t pastDeclarationAttribute(std::string_view text, size_t at, bool skipsMarks)
{
    while (at < text.size() && isNameChar(text[at]))
        ++at;
    at = skipBlanks(text, at, skipsMarks);
    if (at >= text.size() || text[at] != '=')
        return kStop;
    at = skipBlanks(text, at + 1, skipsMarks);
    if (at >= text.size())
        return kStop;
    if (isQuote(text[at]))
        return pastQuoted(text, at);
    for (; at < text.size() && !isSpace(text[at]) && text[at] != '/' && text[at] != '>'; ++at)
        if (isQuote(text[at]))
            return kStop;
    return at;
}

// After "<?xml": TinyXML reads "version", "encoding" and "standalone" as
// attributes, quotes and all, and passes over anything else up to a blank or '>'.
size_t pastDeclaration(std::string_view text, size_t at, bool skipsMarks)
{
    while (at < text.size()) {
        if (text[at] == '>')
            return at + 1;
        at = skipBlanks(text, at, skipsMarks);
        if (at >= text.size())
            return kStop;
        if (startsWithAt(text, at, "version", true) || startsWithAt(text, at, "encoding", true)
            || startsWithAt(text, at, "standalone", true)) {
            at = pastDeclarationAttribute(text, at, skipsMarks);
            if (at == kStop)
                return kStop;
            continue;
        }
        while (at < text.size() && text[at] != '>' && !isSpace(text[at]))
            ++at;
    }
    return kStop;
}

// Counts element levels the way TinyXML's parser descends into them.
class NestingCount {
public:
    NestingCount(std::string_view text, int maxDepth) : text_(text.substr(0, text.find('\0'))), maxDepth_(maxDepth)
    {
    }

    bool within()
    {
        for (size_t at = text_.find('<'); at != std::string_view::npos; at = text_.find('<', at)) {
            at = pastMarkup(at);
            if (at == kStop)
                return !refused_;
        }
        return true;
    }

private:
    // The position after the markup at at; kStop where the parser stops or the text is refused.
    size_t pastMarkup(size_t at)
    {
        if (startsWithAt(text_, at, "<?xml", true))
            return pastDeclarationEitherWay(at + 5);
        if (startsWithAt(text_, at, "<!--"))
            return pastTerminator(text_, at + 4, "-->");
        if (startsWithAt(text_, at, "<![CDATA["))
            return pastTerminator(text_, at + 9, "]]>");
        if (startsWithAt(text_, at, "</")) {
            if (depth_ > 0)
                --depth_;
            return pastTerminator(text_, at + 2, ">");
        }
        if (at + 1 < text_.size() && startsName(text_[at + 1]))
            return pastElementStart(at + 1);
        return pastTerminator(text_, at + 1, ">"); // "<!", other "<?" and the rest: up to the first '>'
    }

    size_t pastElementStart(size_t at)
    {
        bool empty = false;
        const size_t end = pastStartTag(text_, at, empty);
        if (end != kStop && !empty && ++depth_ > maxDepth_)
            return refuse();
        return end;
    }

    // Where a declaration ends can depend on whether the parser skips byte-order
    // marks as blanks, that is on the caller's choice of encoding; a declaration
    // that would end elsewhere in the other one is refused.
    size_t pastDeclarationEitherWay(size_t at)
    {
        const size_t end = pastDeclaration(text_, at, true);
        if (end != pastDeclaration(text_, at, false))
            return refuse();
        return end;
    }

    size_t refuse()
    {
        refused_ = true;
        return kStop;
    }

    const std::string_view text_;
    const int maxDepth_;
    int depth_ = 0;
    bool refused_ = false;
};

} // namespace

bool nestsWithin(std::string_view text, int maxDepth)
{
    return NestingCount(text, maxDepth).within();
}
