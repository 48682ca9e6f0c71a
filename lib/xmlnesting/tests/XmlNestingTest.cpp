#include "XmlNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<a>";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text;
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
        {"self-closing with attributes", "<r><a x=\"1\"/><b y=\"2\" /></r>", true},
        {"markup in a comment", "<r><!-- <a><b><c> --></r>", true},
        {"markup in CDATA", "<r><![CDATA[<a><b><c>]]></r>", true},
        {"a doctype", "<!DOCTYPE r><r><a/></r>", true},
        {"unfinished markup", "<r><a", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nestsWithin(c.text, 2), c.within) << c.name;
}

TEST(XmlNesting, DeepNestingIsFoundWithoutRecursion)
{
    EXPECT_TRUE(nestsWithin(nested(1000), 1000));
    EXPECT_FALSE(nestsWithin(nested(1001), 1000));
    EXPECT_FALSE(nestsWithin(nested(300000), 1000));
}

} // namespace
