#include "GlyphTextCache.h"

#include <gtest/gtest.h>

namespace {

const QString kFont = QStringLiteral("DejaVu Sans");

TEST(GlyphTextCache, ATextDrawnAgainInTheNextPictureIsMadeOnce)
{
    GlyphTextCache cache;
    cache.text(QStringLiteral("12:00:01"), kFont, false, false);
    cache.text(QStringLiteral("2024-03-01"), kFont, false, false);
    cache.endPicture();
    EXPECT_EQ(cache.made(), 2);

    // The date stays; the time moved on.
    const GlyphText& date = cache.text(QStringLiteral("2024-03-01"), kFont, false, false);
    EXPECT_EQ(&cache.text(QStringLiteral("2024-03-01"), kFont, false, false), &date);
    EXPECT_GT(cache.text(QStringLiteral("12:00:02"), kFont, false, false).metrics().width, 0);
    cache.endPicture();
    EXPECT_EQ(cache.made(), 3);

    // Another face is another text; the time the last picture did not draw was let go.
    cache.text(QStringLiteral("2024-03-01"), kFont, true, false);
    cache.text(QStringLiteral("12:00:01"), kFont, false, false);
    cache.endPicture();
    EXPECT_EQ(cache.made(), 5);
}

}  // namespace
