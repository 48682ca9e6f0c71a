#include "HelpViewer.h"
#include "ProcessFixture.h"
#include "ProcessFunctions.h"

#include <QSettings>

namespace {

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

} // namespace

TEST_F(HelpViewerFixture, TheViewerIsTheSettingNeverASearchedName)
{
    EXPECT_EQ(process::helpViewerPath(), QStringLiteral("/usr/bin/xdg-open"));
    setViewer(QStringLiteral("hh.exe"));
    EXPECT_EQ(process::helpViewerPath(), process::programPath(QStringLiteral("hh")));
    setViewer(QStringLiteral("/opt/viewer"));
    EXPECT_EQ(process::helpViewerPath(), QStringLiteral("/opt/viewer"));
}

TEST_F(HelpViewerFixture, TheViewerIsEndedByItsOwnExecutable)
{
    const QString viewer = copyAs(QStringLiteral("Viewer"));
    setViewer(viewer);
    const QString other = copyAs(QStringLiteral("Viewerx"));
    startChild(other);
    startChild(viewer);
    EXPECT_TRUE(process::killHelpViewer());
    EXPECT_FALSE(process::killHelpViewer()) << "only the viewer was running under its name";

    // Opened and closed at once: nothing is left running.
    process::openAndCloseHelpViewer(folder_.filePath(QStringLiteral("help.pid")));
    EXPECT_FALSE(process::killHelpViewer());
}
