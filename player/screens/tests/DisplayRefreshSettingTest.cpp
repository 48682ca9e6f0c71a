/*
 * Checks the refresh dialog by answering it from a timer while it runs modally, and the monitor
 * form by its fixed size and modality. One dialog serves all the cases, so it must take up the
 * period of the system it is given each time.
 */
#include "DisplayRefreshSetting.h"
#include "MonitorOutputWidget.h"
#include "system/LedSystem.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A period need not be among the entries: 20 is shown as 15, and OK then stores 15 even if nothing
// was chosen, while Cancel leaves 20.
struct RefreshCase {
    int periodBefore;
    const char* shownText;
    const char* chosenText; // null: keep the entry shown
    bool pressOk;
    int periodAfter;
};

TEST(DisplayRefreshSetting, OpensOnThePeriodInForceAndSetsItOnOkOnly)
{
    const RefreshCase cases[] = {
        {10, "10", nullptr, true, 10},
        {20, "15", nullptr, true, 15},
        {20, "15", nullptr, false, 20},
        {10, "10", "1", true, 1},
    };
    QTemporaryDir folder;
    DisplayRefreshSetting dialog;
    for (const RefreshCase& c : cases) {
        LedSystem system(folder.filePath("system.cfg"));
        system.setFramePeriod(c.periodBefore);
        QString shown;
        // Runs inside the dialog's modal loop, as the operator would.
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.refreshBox()->currentText();
            if (c.chosenText)
                dialog.refreshBox()->setCurrentText(c.chosenText);
            (c.pressOk ? dialog.okButton() : dialog.cancelButton())->click();
        });
        // Blocks until a button is clicked, so the timer must be set before this call.
        const int result = dialog.chooseFramePeriod(system);
        EXPECT_EQ(shown, c.shownText) << c.periodBefore;
        EXPECT_EQ(result, c.pressOk ? 1 : 0);
        EXPECT_EQ(system.framePeriod(), c.periodAfter) << c.periodBefore << ' ' << c.pressOk;
    }
}

TEST(MonitorOutputWidget, IsAFixedApplicationModalForm)
{
    MonitorOutputWidget monitor;
    // Equal minimum and maximum sizes are what keep the form from being resized.
    EXPECT_EQ(monitor.minimumSize(), QSize(563, 397));
    EXPECT_EQ(monitor.maximumSize(), QSize(563, 397));
    EXPECT_EQ(monitor.windowModality(), Qt::ApplicationModal);
}

} // namespace
