#include "CorpusReplay.h"
#include "TinyXmlDepth.h"
#include "XmlNesting.h"
#include "XmlNestingFuzz.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string nested(int levels)
{
    return repeated("<a>", levels) + repeated("</a>", levels);
}

TEST(XmlNesting, CountsOnlyElementsThatStayOpen)
{
    struct Case {
        const char* name;
        std::string text;
        bool within; // at most two levels
    };
    const Case cases[] = {
        {"two levels", "<?xml version=\"1.0\"?><r><a>x</a><b/></r>", true},
        {"three levels", "<r><a><b/><c></c></a></r>", false},
        {"siblings do not add up", "<r><a></a><a></a><a></a></r>", true},
        {"self-closing with attributes", "<r><a x=\"1\"/><b y=\"2\" /><c z=3/></r>", true},
        {"markup in a comment", "<r><!-- <a><b><c> --></r>", true},
        {"markup in CDATA", "<r><![CDATA[<a><b><c>]]></r>", true},
        {"a doctype", "<!DOCTYPE r><r><a/></r>", true},
        {"unfinished markup", "<r><a", true},
        // The parser reads a quoted value whole: "/>" or '>' inside it neither ends nor empties the tag.
        {"'/>' inside a quoted value", "<r><a x=\"/>\"><b/></a></r>", true},
        {"'/>' inside a quoted value opens a level", "<r><a x=\"/>\"><b x='/>'><c/></b></a></r>", false},
        {"closing tags inside a quoted value", "<r x=\"</r></r>\"><a><b/></a></r>", true},
        {"hidden closing tags do not undo levels", "<r x=\"</r></r>\"><a><b></b></a></r>", false},
        {"a quote in a comment", "<r><!-- \" --><a><b></b></a></r>", false},
        // Other processing instructions end at their first '>', as the parser reads them.
        {"markup after a processing instruction's '>'", "<?pi a=\"><r><a><b>\"?></b></a></r>", false},
        {"a declaration's quoted version", "<?xml version=\"></r></r></r>\"?><r><a><b></b></a></r>", false},
        {"a declaration passes over other words", "<?xml x=\"a><r><a><b></b></a></r>", false},
        {"the parser stops at a NUL", std::string("<r><a>\0<b><c><d>", 16), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nestsWithin(c.text, 2), c.within) << c.name;
        EXPECT_TRUE(nestingCheckHolds(c.text, 2)) << c.name << ": the parser nests it " << tinyXmlDepth(c.text);
    }
}

TEST(XmlNesting, DeepNestingIsFoundWithoutRecursion)
{
    EXPECT_TRUE(nestsWithin(nested(1000), 1000));
    EXPECT_FALSE(nestsWithin(nested(1001), 1000));
    EXPECT_FALSE(nestsWithin(nested(300000), 1000));
    // Every tag looks self-closing to a check that does not know quotes.
    EXPECT_FALSE(nestsWithin("<LedFile>" + repeated("<a x=\"/>\">", 40000), kXmlNestingLimit));
    EXPECT_FALSE(nestsWithin("<LedFile>" + repeated("<a x='/>' y=\"</a>\">", 40000), kXmlNestingLimit));
}

TEST(XmlNesting, ADeclarationThatEndsElsewhereInTheOtherEncodingIsRefused)
{
    // Reading UTF-8 the parser skips the byte-order mark and takes the quoted
    // value; reading bytes it passes over the word and ends at the first '>'.
    const std::string text = "<?xml \xEF\xBB\xBFversion=\"></r>\"?><r/>";
    EXPECT_FALSE(nestsWithin(text, 2));
    EXPECT_TRUE(nestsWithin("<?xml \xEF\xBB\xBF version=\"1.0\"?><r/>", 2));
}

// Random markup made of the pieces that matter: the check never lets through a
// text that the parser nests deeper than it counted.
TEST(XmlNesting, NeverCountsShallowerThanTheParser)
{
    const char* const pieces[] = {"<a>", "</a>", "<b x=\"", "\">", "'", "\"", "/>", "<a/>", "<!--", "-->",
        "<![CDATA[", "]]>", "<?xml version=\"", "<?pi ", "<!DOCTYPE ", ">", "<", " ", "\xEF\xBB\xBF", "=",
        "version", "\xC3", "&#x3c;", "</b>", "<b>"};
    std::mt19937 rng(20261213);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        const int count = 1 + int(rng() % 40);
        for (int p = 0; p < count; ++p)
            text += pieces[rng() % (sizeof pieces / sizeof *pieces)];
        ASSERT_TRUE(nestingCheckHolds(text, 3)) << text;
    }
}

TEST(XmlNestingFuzz, CorpusRunsClean)
{
    replayFuzzCorpus(FUZZ_CORPUS_DIR, fuzzXmlNesting);
}

} // namespace
