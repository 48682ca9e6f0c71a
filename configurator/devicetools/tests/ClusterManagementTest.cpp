#include "CentralHub.h"
#include "ClusterManagement.h"

#include "ModalAnswer.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ClusterManagementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub::instance()->setWorkingMode(WorkingSendingCard, CommSerialDirect);
    }
    void TearDown() override { CentralHub::destroyInstance(); }

    QTemporaryDir documents;
};

TEST_F(ClusterManagementTest, WorksOnPlayerBoxesAndShowsOneBoxPerScreen)
{
    ClusterManagement dialog;
    EXPECT_EQ(dialog.savedWorkingMode(), WorkingSendingCard);
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingPlayerBox);

    const QList<ClusterScreenInfo> screens{{"Front", 1, 0, 0}, {"Side", 2, 64, 32}};
    dialog.setScreenList(screens);
    dialog.setScreenList(screens);
    EXPECT_EQ(dialog.screenList(), screens);
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1]->text(), "Side");
}

TEST_F(ClusterManagementTest, AnEmptyProjectFolderIsRefusedWithAWarning)
{
    ClusterManagement dialog;
    dialog.setupLoadPath("/srv/show");
    QString title;
    QString text;
    answerNextModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    dialog.setupLoadPath("");
    EXPECT_EQ(title, "hint");
    EXPECT_EQ(text, "The contents you sent is null!");
    EXPECT_EQ(dialog.loadPath(), "/srv/show");
}
