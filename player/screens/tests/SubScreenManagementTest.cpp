/*
 * Drives the sub-screen dialog as an operator would and checks what the assistant manager makes of
 * it. Choosing a count changes the table and the assistants together, edits in a row are taken
 * over with the apply button, and stored records flow the other way, from the manager into the
 * table. The frames are checked both by geometry and by the picture they show once a frame has
 * been delivered.
 */
#include "AssistantFixture.h"
#include "SubScreenManagement.h"
#include "playback/DisplayAssistant.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

class SubScreenManagementTest : public AssistantFixture {
protected:
    // As the operator picks a count in the box.
    void chooseCount(int count)
    {
        // The count doubles as the index, since the box starts at 0. Qt does not emit activated()
        // for a change made in code, so it is emitted by hand.
        dialog.countBox()->setCurrentIndex(count);
        emit dialog.countBox()->activated(count);
    }
    // The cast is unchecked: the column must be one that holds a combo box, just as spin() needs
    // one that holds a spin box.
    QComboBox* combo(int row, int column)
    {
        return static_cast<QComboBox*>(dialog.table()->cellWidget(row, column));
    }
    int spin(int row, int column) { return static_cast<QSpinBox*>(dialog.table()->cellWidget(row, column))->value(); }
    QList<DisplayScreenWidget*> frames()
    {
        QList<DisplayScreenWidget*> all;
        for (int position = 0; position < manager().count(); ++position)
            all << manager().frame(position);
        return all;
    }

    SubScreenManagement dialog{assistantHost};
};

TEST_F(SubScreenManagementTest, ChoosingTwoMakesTwoAssistantsBesideTheGlobalWindow)
{
    chooseCount(2);
    const int w = global.width();
    ASSERT_EQ(dialog.table()->rowCount(), 2);
    ASSERT_EQ(manager().count(), 2);
    // The first frame stands 20 to the right of the global window, and each further one is shifted
    // by 32 both ways: w + 20 + 32 gives w + 52, at y 32.
    EXPECT_EQ(manager().frame(0)->geometry(), QRect(w + 20, 0, 256, 256));
    EXPECT_EQ(manager().frame(1)->geometry(), QRect(w + 52, 32, 256, 256));
    EXPECT_EQ(dialog.table()->item(1, SubScreenManagement::ColNo)->text(), "2");
    EXPECT_EQ(spin(1, SubScreenManagement::ColX), w + 52);
    EXPECT_EQ(combo(1, SubScreenManagement::ColSource)->currentText(), "1");
    EXPECT_EQ(combo(1, SubScreenManagement::ColRotate)->currentText(), "Normal");
    EXPECT_EQ(combo(1, SubScreenManagement::ColDiscounted)->currentText(), "None");
    EXPECT_EQ(assistantsOf(1), 2);

    deliverFrame();
    EXPECT_EQ(shown(0), kUnturned);
    EXPECT_EQ(shown(1), kUnturned);
}

TEST_F(SubScreenManagementTest, FewerRowsRemoveTheLastAssistantsFirst)
{
    chooseCount(3);
    QList<QObject*> gone;
    for (DisplayScreenWidget* frame : frames())
        QObject::connect(frame, &QObject::destroyed, [&gone](QObject* object) { gone << object; });
    // Kept only to compare addresses; the frames behind these pointers are deleted below.
    const QList<DisplayScreenWidget*> made = frames();

    chooseCount(1);
    EXPECT_EQ(dialog.table()->rowCount(), 1);
    EXPECT_EQ(manager().count(), 1);
    // The third frame goes before the second, and both are gone as soon as the count has been
    // chosen, without any events being processed.
    EXPECT_EQ(gone, (QList<QObject*>{made[2], made[1]}));
    EXPECT_EQ(assistantsOf(1), 1);

    chooseCount(0);
    EXPECT_EQ(dialog.table()->rowCount(), 0);
    EXPECT_EQ(manager().count(), 0);
    EXPECT_EQ(assistantsOf(1), 0);
    EXPECT_EQ(gone.size(), 3);
}

TEST_F(SubScreenManagementTest, ApplyTurnsThePictureAndMovesToAnotherSource)
{
    chooseCount(2);
    QComboBox* rotate = combo(0, SubScreenManagement::ColRotate);
    rotate->setCurrentIndex(rotate->findText("Right90"));
    dialog.applyButton()->click();
    EXPECT_EQ(manager().assistant(0)->rotateAngle(), 90);
    deliverFrame();
    EXPECT_EQ(shown(0), kTurned90);

    // Becomes null when the frame is deleted, which shows that a new source replaces the frame
    // rather than reusing it. The new one takes over the place in the list and the geometry.
    QPointer<DisplayScreenWidget> before = manager().frame(1);
    combo(1, SubScreenManagement::ColSource)->setCurrentText("2");
    dialog.applyButton()->click();
    EXPECT_TRUE(before.isNull());
    ASSERT_EQ(manager().count(), 2);
    EXPECT_EQ(dialog.table()->rowCount(), 2);
    EXPECT_EQ(manager().assistant(1)->data().mainLedID, 2);
    EXPECT_EQ(manager().frame(1)->geometry(), QRect(global.width() + 52, 32, 256, 256));
    EXPECT_EQ(assistantsOf(1), 1);
    EXPECT_EQ(assistantsOf(2), 1);
    deliverFrame();
    // Yellow is the second screen's picture, so the frame really shows its new source.
    EXPECT_EQ(shown(1), kAllYellow);
}

TEST_F(SubScreenManagementTest, AfterAStartWithASavedFileTheTableShowsTheStoredRows)
{
    // The last three numbers are source, rotation and discount: 2, 3, 1 must show as "2", "Left90"
    // and "DiscountByWidth", and 1, 5, 2 as "1", "Invert" and "DiscountByHeight".
    writeFile(assistantsFile(assistantElement(1, 300, 40, 100, 90, 2, 3, 1)
                             + assistantElement(2, 500, 60, 160, 60, 1, 5, 2)));
    // Connected before loading, so that the signal can already fill the table. The direct call
    // afterwards fills it a second time, and the checks for 2 prove that nothing is doubled.
    QObject::connect(&manager(), &ScreenAssitant::initAssistantsUI, &dialog, &SubScreenManagement::slotInitUI);
    manager().loadAssistants();
    // Every opening shows the manager's records again.
    dialog.slotInitUI(manager().assistantDataList());

    EXPECT_EQ(manager().count(), 2);
    EXPECT_EQ(assistantsOf(1) + assistantsOf(2), 2);
    EXPECT_EQ(dialog.countBox()->currentText(), "2");
    ASSERT_EQ(dialog.table()->rowCount(), 2);
    EXPECT_EQ(spin(0, SubScreenManagement::ColX), 300);
    EXPECT_EQ(spin(0, SubScreenManagement::ColY), 40);
    EXPECT_EQ(spin(0, SubScreenManagement::ColWidth), 100);
    EXPECT_EQ(spin(0, SubScreenManagement::ColHeight), 90);
    EXPECT_EQ(combo(0, SubScreenManagement::ColSource)->currentText(), "2");
    EXPECT_EQ(combo(0, SubScreenManagement::ColRotate)->currentText(), "Left90");
    EXPECT_EQ(combo(0, SubScreenManagement::ColDiscounted)->currentText(), "DiscountByWidth");
    EXPECT_EQ(combo(1, SubScreenManagement::ColRotate)->currentText(), "Invert");
    EXPECT_EQ(combo(1, SubScreenManagement::ColDiscounted)->currentText(), "DiscountByHeight");
}

TEST_F(SubScreenManagementTest, MoreThanFourRecordsLeaveTheCountAsItWas)
{
    chooseCount(1);
    QList<AssistantScreenData> records;
    for (int id = 1; id <= 5; ++id)
        records.append({id, 0, 0, 10, 10, 1, 0, 0});
    // Showing records creates no assistants: the table grows to five rows while the manager keeps
    // its single one.
    dialog.slotInitUI(&records);
    EXPECT_EQ(dialog.countBox()->currentText(), "1");
    EXPECT_EQ(dialog.table()->rowCount(), 5);
    EXPECT_EQ(manager().count(), 1);
}

TEST_F(SubScreenManagementTest, SourceBoxesFollowTheScreenList)
{
    chooseCount(1);
    // Changes the number directly in the device's data, so the slot has to be called by hand. The
    // second entry turns into "7", and the row keeps its selected source at index 0.
    host.devices[1]->data().screenId = 7;
    dialog.slotChangeAssistantMainLEDCount();
    QComboBox* source = combo(0, SubScreenManagement::ColSource);
    EXPECT_EQ(source->count(), 2);
    EXPECT_EQ(source->itemText(1), "7");
    EXPECT_EQ(source->currentIndex(), 0);
}

} // namespace
