#include "Calibrex.h"
#include "CentralHub.h"
#include "Quenmar.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class CalibrexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        controller = Calibrex::instance();
    }
    void TearDown() override
    {
        Calibrex::destroyInstance();
        qApp->setStyleSheet(QString());
    }

    QTemporaryDir documents;
    Calibrex* controller = nullptr;
};

TEST_F(CalibrexTest, WindowedModeShowsTheMainWindowWithTheFirstTheme)
{
    controller->setRunMode("Start");
    ASSERT_NE(controller->mainWindow(), nullptr);
    EXPECT_TRUE(controller->mainWindow()->isVisible());
    EXPECT_EQ(controller->theme(), 1);
    EXPECT_TRUE(qApp->styleSheet().contains("Theme 1"));
    EXPECT_TRUE(controller->getLoadArrPath().startsWith(documents.path()));
}

TEST_F(CalibrexTest, ThemesOutOfRangeAreRememberedWithoutChangingTheStyle)
{
    controller->setTheme(3);
    const QString third = qApp->styleSheet();
    EXPECT_TRUE(third.contains("Theme 3"));
    for (int theme : {0, 6}) {
        controller->setTheme(theme);
        EXPECT_EQ(controller->theme(), theme);
        EXPECT_EQ(qApp->styleSheet(), third);
    }
}

TEST_F(CalibrexTest, UnknownLanguageChangesNothingAndTraditionalChineseUsesTheChineseFile)
{
    controller->slotChangeCurrentLanguage(0);
    EXPECT_EQ(controller->language(), 0);
    EXPECT_EQ(QCoreApplication::translate("PassWordInputBox", "Confirm"), "Confirm");
    controller->slotChangeCurrentLanguage(3);
    EXPECT_EQ(controller->language(), 0);
    controller->slotChangeCurrentLanguage(2);
    EXPECT_EQ(controller->language(), 2);
    EXPECT_EQ(QCoreApplication::translate("PassWordInputBox", "Confirm"), QString::fromUtf8("确认"));
}
