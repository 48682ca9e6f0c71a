#include "output/RecordingName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Screens claim names for their recordings to one path while the names claimed
// before are held: the first gets the path, the others the path with their number
// before the extension, a number given twice a count after it. A name let go is
// free again.
TEST(RecordingName, EachHolderOfAPathGetsAFileOfItsOwn)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    struct Case {
        QString path;
        std::vector<std::pair<int, QString>> claims; // screen number, name expected
    };
    const Case cases[] = {
        {QStringLiteral("KV_P7.bp"),
         {{1, QStringLiteral("KV_P7.bp")}, {2, QStringLiteral("KV_P7_screen2.bp")},
          {2, QStringLiteral("KV_P7_screen2_2.bp")}, {1, QStringLiteral("KV_P7_screen1.bp")}}},
        {QStringLiteral("show.2024.bp"),
         {{3, QStringLiteral("show.2024.bp")}, {4, QStringLiteral("show.2024_screen4.bp")}}},
        {QStringLiteral("plain"), {{1, QStringLiteral("plain")}, {2, QStringLiteral("plain_screen2")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString path = folder.filePath(c.path);
        std::vector<std::shared_ptr<const RecordingName>> held;
        for (const auto& [screen, expected] : c.claims) {
            held.push_back(RecordingName::claim(path, screen));
            EXPECT_EQ(held.back()->path(), folder.filePath(expected));
            EXPECT_EQ(held.back()->requested(), path);
        }
        held.erase(held.begin());
        EXPECT_EQ(RecordingName::claim(path, 9)->path(), path) << "the path let go is free again";
    }
}
