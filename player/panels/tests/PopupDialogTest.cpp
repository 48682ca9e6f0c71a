/*
 * Checks a modal message dialog: which of its two buttons each mode shows, what exec() returns,
 * and that a long text does not stretch it. Results are read from a real exec() call, which
 * blocks, so the answer is queued beforehand and runs inside the dialog's own event loop.
 */
#include "PopupDialog.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class PopupDialogTest : public WidgetTestCase {
protected:
    QPushButton* button(const char* name) { return dialog_.findChild<QPushButton*>(QLatin1String(name)); }

    // Runs exec() with answer done from inside its event loop, as a user would.
    int execAnswered(const std::function<void()>& answer)
    {
        // The zero timer cannot fire until an event loop runs, so answer acts on a dialog that is
        // already executing; calling it directly would come before exec().
        QTimer::singleShot(0, &dialog_, answer);
        return dialog_.exec();
    }

    PopupDialog dialog_;
};

TEST_F(PopupDialogTest, ButtonModesShowTheirButtonsAndIgnoreOtherValues)
{
    struct Case {
        std::vector<int> modes;
        bool okShown;
        bool cancelShown;
    };
    // Modes are applied in order: without one both buttons show, and in {1, 7} the 7 changes
    // nothing, so OK alone stays from mode 1.
    const Case cases[] = {
        {{}, true, true}, {{0}, false, false}, {{1}, true, false},
        {{2}, false, true}, {{3}, true, true}, {{1, 7}, true, false},
    };
    for (const Case& c : cases) {
        PopupDialog dialog;
        for (int mode : c.modes)
            dialog.setButtonMode(mode);
        SCOPED_TRACE(c.modes.empty() ? -1 : c.modes.back());
        // isHidden() tells whether the button itself was hidden; isVisible() would be false for
        // both, since this dialog is not shown.
        EXPECT_EQ(!dialog.findChild<QPushButton*>(QStringLiteral("pBtn_ok"))->isHidden(), c.okShown);
        EXPECT_EQ(!dialog.findChild<QPushButton*>(QStringLiteral("pBtn_cancel"))->isHidden(), c.cancelShown);
    }
}

TEST_F(PopupDialogTest, ExecGivesOneForOkAndZeroForCancelOrClosing)
{
    dialog_.setTitle(QStringLiteral("Delete Item"));
    dialog_.setText(QStringLiteral("Do you want to delete the selected item?"));
    dialog_.setButtonMode(3);
    EXPECT_EQ(execAnswered([this] { button("pBtn_ok")->click(); }), 1);
    EXPECT_EQ(execAnswered([this] { button("pBtn_cancel")->click(); }), 0);

    dialog_.setButtonMode(0);
    // Mode 0 leaves no button to press, and closing the window gives the same 0 as Cancel.
    EXPECT_EQ(execAnswered([this] { dialog_.close(); }), 0);
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Delete Item"));
}

TEST_F(PopupDialogTest, KeepsItsFormSizeForLongTexts)
{
    dialog_.setText(QString(400, QLatin1Char('x')));
    dialog_.show();
    EXPECT_EQ(dialog_.size(), QSize(300, 99));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog either.
    EXPECT_EQ(dialog_.minimumSize(), dialog_.maximumSize());
    EXPECT_FALSE(dialog_.windowIcon().isNull());
}

} // namespace
