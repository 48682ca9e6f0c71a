/*
 * Generates 20000 uids and checks each for the version 4 layout, its terminator, no ff byte and no
 * repeat.
 */
#include "runtime/GenerateUid.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(GenerateUid, WritesVersion4LayoutThatNeverRepeats)
{
    const QRegularExpression layout(
        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-e][0-9a-f]{2}-[89ab][0-9a-e][0-9a-f]{2}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        char buffer[40];
        // Non-zero filler, so a length of 36 shows that generateUid wrote the terminator itself.
        std::memset(buffer, 'x', sizeof buffer);
        ASSERT_EQ(generateUid(buffer), buffer);
        ASSERT_EQ(std::strlen(buffer), 36u);
        const std::string uid(buffer);
        ASSERT_TRUE(layout.match(QString::fromStdString(uid)).hasMatch()) << uid;
        // Reads the hex pairs between dashes: position 8 is a dash, so the pair at 9 is checked.
        for (size_t pos = 0; pos + 1 < uid.size(); pos += 2) {
            if (uid[pos] == '-')
                ++pos;
            ASSERT_NE(uid.substr(pos, 2), "ff") << uid;
        }
        ASSERT_TRUE(seen.insert(uid).second) << "repeated " << uid;
    }
}

} // namespace
