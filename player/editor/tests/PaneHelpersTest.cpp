/*
 * Calls two static controlEditWidget helpers without building a pane: a line-break remover that
 * drops CR and LF but keeps tabs and spaces, and a path lookup given an empty key.
 */
#include "controlEditWidget.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneHelpersTest, LineBreaksAreRemoved)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"a\nb\r\nc\rd\n\n", "abcd"},
        {"\t kept \t", "\t kept \t"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(controlEditWidget::removeLineBreaks(text), expected) << text.toStdString();
}

TEST(PaneHelpersTest, AnEmptyRegistryKeyHasNoPath)
{
    EXPECT_TRUE(controlEditWidget::readAppPathValue(QString()).isEmpty());
}

} // namespace
