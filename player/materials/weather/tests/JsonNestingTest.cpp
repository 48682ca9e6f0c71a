/*
 * Tests the check that limits the nesting and the number of values of a JSON text before it is
 * parsed. Tables of small texts pin what counts as a bracket or a value, with strings, comments
 * and unfinished input among them, and long generated texts pin the nesting limit. The table tests
 * also run jsonCountsHold on the same texts, to compare the count with what jsoncpp does.
 */
#include "weather/JsonNesting.h"
#include "weather/tests/WeatherAnswerFuzz.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Nesting alone: no cap on the values.
constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();

TEST(JsonNesting, CountsOnlyBracketsTheParserReads)
{
    struct Case {
        const char* name;
        std::string text;
        bool within; // at most two levels
    };
    // Unfinished texts pass because the check only counts and does not judge whether the JSON is
    // valid. The text with a NUL gives its length, 8, since a std::string made from the bare
    // literal would stop at the NUL and lose the brackets behind it.
    const Case cases[] = {
        {"two levels", R"({"a":[1,2],"b":{}})", true},
        {"three levels", R"({"a":[{"b":1}]})", false},
        {"siblings do not add up", "[[],[],{},[]]", true},
        {"brackets in a string", R"(["[[[{{{"])", true},
        {"an escaped quote keeps the string open", R"(["\"[[[", "]"])", true},
        {"an escaped backslash ends before the quote", R"(["\\", [[1]]])", false},
        {"brackets in a block comment", "[/* [[[ */ 1]", true},
        {"brackets in a line comment", "[// [[[\n 1]", true},
        {"a quote in a comment hides nothing", "/* \" */ [[[1]]]", false},
        {"a quote in a line comment hides nothing", "// \"\r[[[1]]]", false},
        {"a lone slash is no comment", "[1 / [[2]]]", false},
        {"unfinished", "[[", true},
        {"an unfinished string", R"(["[[[)", true},
        {"an unfinished comment", "[/* [[[", true},
        {"a NUL does not end the text", std::string("[\0[[1]]]", 8), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jsonFitsWithin(c.text, 2, kAnyCount), c.within) << c.name;
        EXPECT_TRUE(jsonCountsHold(c.text, 2, c.text.size() + 1)) << c.name << ": jsoncpp nests it deeper";
    }
}

TEST(JsonNesting, ValuesAreNeverCountedFewerThanTheParserBuilds)
{
    struct Case {
        const char* name;
        std::string text;
        size_t values; // the fewest the count takes
    };
    // The expected numbers equal one, plus one for each opening bracket and each comma outside
    // strings and comments. So "[[],[]]" takes 1 + 3 + 1 = 5, though it holds three values:
    // counting too many is accepted, too few is not.
    const Case cases[] = {
        {"a number", "1", 1},
        {"an array of three", "[1,2,3]", 4},
        {"members", R"({"a":1,"b":[2]})", 4},
        {"commas in a string", R"(["a,b,c"])", 2},
        {"commas in comments", "[1 /* ,,, */, 2 // ,,\n]", 3},
        {"empty arrays count a value more", "[[],[]]", 5},
        {"a trailing comma counts", "[1,]", 3},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(jsonFitsWithin(c.text, 2, c.values)) << c.name;
        // Refusal at one less shows that the number is exact, not merely large enough.
        EXPECT_FALSE(jsonFitsWithin(c.text, 2, c.values - 1)) << c.name;
        // Caps below the count are tried as well, down to 1.
        for (size_t most = 1; most <= c.values; ++most)
            EXPECT_TRUE(jsonCountsHold(c.text, 2, most)) << c.name << ": jsoncpp builds more than " << most;
    }
}

// Counting needs no recursion: a million open brackets are refused, a million
// shallow ones taken, in one pass.
TEST(JsonNesting, DeepTextsAreCountedInOnePass)
{
    // Far past the limit of 500, and never closed.
    EXPECT_FALSE(jsonFitsWithin(std::string(1000000, '['), 500, kAnyCount));
    std::string shallow;
    for (int i = 0; i < 500000; ++i)
        shallow += "[]";
    // Half a million siblings never go deeper than one level, so a limit of 1 takes them.
    EXPECT_TRUE(jsonFitsWithin(shallow, 1, kAnyCount));
    // The limit itself is still allowed: 500 levels pass and 501 fail.
    EXPECT_TRUE(jsonFitsWithin(std::string(500, '[') + std::string(500, ']'), 500, kAnyCount));
    EXPECT_FALSE(jsonFitsWithin(std::string(501, '[') + std::string(501, ']'), 500, kAnyCount));
}

} // namespace
