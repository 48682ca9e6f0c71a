/*
 * Checks that a list given to the camera dialog replaces the names in its combo box and that the
 * reported camera follows the selection.
 */
#include "CameraInfoDialog.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class CameraInfoDialogTest : public WidgetTestCase {
};

TEST_F(CameraInfoDialogTest, ListIsReplacedAndTheFirstNameIsCurrent)
{
    CameraInfoDialog dialog;
    EXPECT_TRUE(dialog.currentCamera().isEmpty());

    dialog.setCameraList({QStringLiteral("USB Camera"), QStringLiteral("Capture Card")});
    // The second list must replace the first, not add to it, so the box holds two names and not
    // four.
    dialog.setCameraList({QStringLiteral("/dev/video2"), QStringLiteral("/dev/video4")});

    auto* names = dialog.findChild<QComboBox*>(QStringLiteral("comBox_cameraInfo"));
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(1), QStringLiteral("/dev/video4"));
    EXPECT_EQ(dialog.currentCamera(), QStringLiteral("/dev/video2"));

    names->setCurrentIndex(1);
    EXPECT_EQ(dialog.currentCamera(), QStringLiteral("/dev/video4"));
    // An empty list also clears the selection, so the name chosen above is not reported any
    // longer.
    dialog.setCameraList({});
    EXPECT_TRUE(dialog.currentCamera().isEmpty());
    // Its own size, larger only where the texts need it, and not resizable.
    EXPECT_EQ(dialog.size(), QSize(414, 131).expandedTo(dialog.minimumSizeHint()));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

} // namespace
