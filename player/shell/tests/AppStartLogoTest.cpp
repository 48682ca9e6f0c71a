/*
 * Checks where the splash appears, how its progress bar advances and which messages it shows. Each
 * test gets its own application and a work area of 1000 x 800, and the shared splash is released
 * afterwards, so no messages or bar position carry over.
 */
#include "AppStartLogo.h"
#include "WorkArea.h"

#include <QApplication>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

class SplashFixture : public ::testing::Test {
protected:
    void SetUp() override { setFullScreenClientSize(QSize(1000, 800)); }
    // Runs before the fixture's members are destroyed, so the splash goes while the application
    // still exists.
    void TearDown() override
    {
        AppStartLogo::release();
        setFullScreenClientSize(QSize());
    }

    // QApplication keeps references to these, so they are declared before it and outlive it.
    int argc_ = 1;
    char name_[12] = "shell_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication application_{argc_, argv_};
};


TEST_F(SplashFixture, IsCentredOnTheWorkArea)
{
    // Left is (1000 - 400) / 2 = 300 and top is (800 - 250) / 2 = 275.
    EXPECT_EQ(AppStartLogo::instance()->geometry(), QRect(300, 275, 400, 250));
    EXPECT_EQ(AppStartLogo::instance(), AppStartLogo::instance());
}

TEST_F(SplashFixture, TenMessagesRunTheBarRoundAndShowTheLatestFour)
{
    AppStartLogo* splash = AppStartLogo::instance();
    QVector<int> bar;
    for (int step = 1; step <= 10; ++step) {
        splash->showStartMessage(QStringLiteral("step %1").arg(step));
        bar.append(splash->progressValue());
    }

    // The first message leaves the bar at 0, the ninth brings it to 8 and the tenth starts again
    // at 0.
    EXPECT_EQ(bar, (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(splash->message(), QStringLiteral(" \nstep 7\nstep 8\nstep 9\nstep 10"));
}

TEST_F(SplashFixture, TheFirstMessageFollowsABlankLine)
{
    AppStartLogo::instance()->showStartMessage(QStringLiteral("Starting"));
    EXPECT_EQ(AppStartLogo::instance()->message(), QStringLiteral(" \nStarting"));
}

TEST_F(SplashFixture, ChineseStepsShowIntactWhateverTheLocaleCodec)
{
    // The C locale of a bare session has no Chinese characters.
    QTextCodec* const localeCodec = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO 8859-1"));
    AppStartLogo::instance()->showStartMessage(QStringLiteral("\u6b63\u5728\u542f\u52a8"));
    QTextCodec::setCodecForLocale(localeCodec);

    EXPECT_EQ(AppStartLogo::instance()->message(), QStringLiteral(" \n\u6b63\u5728\u542f\u52a8"));
}

} // namespace
