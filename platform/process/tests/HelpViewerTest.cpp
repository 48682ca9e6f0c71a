#include "HelpViewer.h"
#include "ProcessFixture.h"
#include "ProcessFunctions.h"
#include "SystemProcessControl.h"
#include "WaitUntil.h"

#include <QSettings>

#include <algorithm>

// The player's settings under a configuration folder of the test's own.
class HelpViewerFixture : public ProcessFixture {
protected:
    void SetUp() override
    {
        ProcessFixture::SetUp();
        ASSERT_TRUE(config_.isValid());
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", savedConfig_);
        ProcessFixture::TearDown();
    }

    static void setViewer(const QString& viewer)
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvexa"),
                           QStringLiteral("Orvexa"));
        settings.setValue(QStringLiteral("helpViewer"), viewer);
    }

    QTemporaryDir config_;
    QByteArray savedConfig_;
};

namespace {

// The pid a viewer copy wrote to its file, once it has.
qint64 pidWritten(const QString& file)
{
    QFile pid(file);
    if (!waitUntil([&] { return pid.exists(); }))
        return 0;
    return pid.open(QIODevice::ReadOnly) ? pid.readAll().toLongLong() : 0;
}

} // namespace

TEST_F(HelpViewerFixture, TheViewerIsTheSettingNeverASearchedName)
{
    EXPECT_EQ(process::helpViewerPath(), QStringLiteral("/usr/bin/xdg-open"));
    setViewer(QStringLiteral("hh.exe"));
    EXPECT_EQ(process::helpViewerPath(), process::programPath(QStringLiteral("hh")));
    setViewer(QStringLiteral("/opt/viewer"));
    EXPECT_EQ(process::helpViewerPath(), QStringLiteral("/opt/viewer"));
}

// Only viewers started here are ended: the user's own viewer of the same program,
// started apart from the player, runs on through the open and close at start-up,
// every Help and the end of the player's viewer.
TEST_F(HelpViewerFixture, OnlyTheViewersItStartedAreEnded)
{
    const QString viewer = copyAs(QStringLiteral("Viewer"));
    setViewer(viewer);
    const qint64 own = startChild(viewer);
    ASSERT_GT(own, 0);
    process::SystemProcessControl processes;
    const auto running = [&] {
        QVector<qint64> pids;
        for (const process::ProcessEntry& entry : processes.find(named("Viewer")))
            pids << entry.pid;
        std::sort(pids.begin(), pids.end());
        return pids;
    };

    process::openAndCloseHelpViewer(folder_.filePath(QStringLiteral("start.pid")));
    EXPECT_EQ(running(), QVector<qint64>{own}) << "opened and closed at once";
    {
        process::HelpViewer help;
        help.show(folder_.filePath(QStringLiteral("first.pid")));
        const qint64 first = pidWritten(folder_.filePath(QStringLiteral("first.pid")));
        ASSERT_GT(first, 0);
        help.show(folder_.filePath(QStringLiteral("second.pid")));
        const qint64 second = pidWritten(folder_.filePath(QStringLiteral("second.pid")));
        ASSERT_GT(second, 0);
        EXPECT_EQ(running(), (QVector<qint64>{std::min(own, second), std::max(own, second)}))
            << "the first viewer gave way to the second";
    }
    EXPECT_EQ(running(), QVector<qint64>{own}) << "the last viewer ended with its owner";
}
