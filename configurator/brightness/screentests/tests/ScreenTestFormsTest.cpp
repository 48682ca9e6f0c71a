/*
 * Builds the generated-style form classes on bare widgets, without the dialogs that use them, and
 * compares the result with expected tables. For each form the main test checks object name, title
 * and size, then looks up the listed controls by name and compares their text and, for buttons,
 * their shortcut. The remaining tests cover what the table cannot hold: the tip box's look, the
 * product test form's starting state and which of its radio buttons exclude each other.
 */
#include "DalmTestDlgForm.h"
#include "DisplayTestingForm.h"
#include "GridTestSettingPanelForm.h"
#include "ProductTestForm.h"
#include "TipsDialogForm.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

template <typename Form, typename Owner = QDialog>
std::unique_ptr<QWidget> built()
{
    // The form object dies on return, but the widgets it made live on as children of the owner,
    // which passes to the caller. The owner defaults to a dialog; forms meant for a plain widget
    // name QWidget.
    auto owner = std::make_unique<Owner>();
    Form form;
    form.setupUi(owner.get());
    return owner;
}

// The text a control shows: a label's, a button's or a group's title.
QString shownText(const QObject* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    // A marker rather than an empty string, so a control of an unexpected type cannot pass for one
    // whose text is empty, as lab_result's is.
    return "<no text>";
}

struct Control {
    const char* name;
    const char* text;
    // The default stands for a button without a shortcut; for controls that are not buttons the
    // field is not looked at.
    const char* shortcut = "";
};

struct FormCase {
    const char* objectName;
    // Called once per case and hands over a new owner, which is destroyed with its controls at the
    // end of that round.
    std::function<std::unique_ptr<QWidget>()> build;
    const char* title;
    QSize size;
    // Lists only the controls to check: others in the form are not reported, and an empty list, as
    // for DisplayTesting, leaves just name, title and size.
    std::vector<Control> controls;
};

} // namespace

TEST(ScreenTestFormsTest, EachFormHasItsNamesTextsSizesAndShortcuts)
{
    // Text and shortcut are separate expectations: btn_quick_sendCard shows "Ctrl+B" in its text
    // and carries "Space". The title "Form" is likewise the bare form's; the running panel shows
    // "Grid Test".
    const FormCase forms[] = {
        {"DalmTestDlg", built<DalmTestDlgForm>, "Dalm Test", QSize(317, 121),
         {{"radioButton_red", "Red gradual"}, {"radioButton_green", "Green gradual"},
          {"radioButton_blue", "Blue gradual"}, {"pushButton", "Close"}}},
        {"ProductTest", built<ProductTestForm, QWidget>, "ProductTest", QSize(616, 669),
         {{"btn_oneKey_sendCard", "OneKeyTest\nEnter", "Return"},
          {"btn_findSendCard", "FindCardAndApply\nCtrl+D", "Space"},
          {"groupBox", "CommunicationTest"},
          {"btn_quick_sendCard", "Quick Tests\nCtrl+B", "Space"},
          {"btn_longTime_sendCard", "Long Time Test\nCtrl+G", "Space"},
          {"btn_colorTest_sendCard", "Color Test\nCtrl+T"},
          {"label", "PureColor:"}, {"label_4", "Dalm:"}, {"label_3", "Grid:"},
          {"Pure_send_Red_radioButton", "Red"}, {"Grid_send_White_radioButton", "White"},
          {"btn_oneKey_recvCard", "OneKeyTest\nEnter", "Return"},
          {"btn_applyPara_recvCard", "Apply parameter\nCtrl+D", "Space"},
          {"groupBox_3", "CommunicationTest"},
          {"btn_quick_recvCard", "Quick Tests\nCtrl+B", "Space"},
          {"btn_longTime_recvCard", "Long Time Test\nCtrl+G", "Space"},
          {"btn_colorTest_recvCard", "Color Test\nCtrl+T"},
          {"label_2", "PureColor:"}, {"label_6", "Dalm:"}, {"label_5", "Grid:"},
          {"Dalm_Recev_Green_radioButton", "Green"}, {"Grid_Recev_Blue_radioButton", "Blue"},
          {"attr_file_label", "<html><head/><body><p>Parameter file:</p></body></html>"},
          {"btn_loadFile", "Selection"},
          {"msg_label", "<html><head/><body><p>Message</p></body></html>"},
          {"label_10", "Comm Test Result"}, {"lab_result", ""}, {"Close_Btn", "Close"}}},
        {"DisplayTesting", built<DisplayTestingForm, QWidget>, "Display Test", QSize(802, 519), {}},
        {"Form", built<GridTestSettingPanelForm, QWidget>, "Form", QSize(543, 334),
         {{"label", "Color"}, {"toolButton_2", "..."}, {"toolButton_4", "..."}, {"toolButton_3", "..."},
          {"label_2", "Background"}, {"toolButton", "..."}, {"groupBox", "Color Change"},
          {"radioButton", "Single Color Vary"}, {"radioButton_3", "Double Color Vary"},
          {"radioButton_2", "Three Color Vary"}, {"groupBox_2", "Space"}, {"label_3", "Distance"},
          {"label_4", "Time"}, {"checkBox", "Transverse Line"}, {"checkBox_2", "Vertical Line"},
          {"checkBox_3", "Left Slant Line"}, {"checkBox_4", "Right Slant Line"}, {"pushButton", "Ok"}}},
        {"TipsDialog", built<TipsDialogForm>, "Information Window", QSize(338, 130),
         {{"label", "X:"}, {"label_x", "0"}, {"label_2", "Y:"}, {"label_y", "0"}, {"label_3", "RGB:"},
          {"label_rgb", "000000"}, {"label_4", "R:"}, {"label_r", "0"}, {"label_7", "G:"}, {"label_g", "0"},
          {"label_9", "B:"}, {"label_b", "0"}, {"label_11", "W.S.A.D:     Move mouse"},
          {"label_12", "Page up/down:     Switch image"}, {"label_13", "Navigation key:     Gradual Change"},
          {"label_14", "Tab:     Show/Hide infomation window"}}},
    };
    for (const FormCase& form : forms) {
        SCOPED_TRACE(form.objectName);
        const std::unique_ptr<QWidget> owner = form.build();
        EXPECT_EQ(owner->objectName(), form.objectName);
        EXPECT_EQ(owner->windowTitle(), form.title);
        EXPECT_EQ(owner->size(), form.size);
        for (const Control& control : form.controls) {
            SCOPED_TRACE(control.name);
            // The search goes through all levels, so a control may sit in any group or tab.
            // Exactly one match is demanded because a missing or doubled name would make the
            // lookup by name ambiguous, and front() needs a match.
            const QList<QWidget*> found = owner->findChildren<QWidget*>(control.name);
            ASSERT_EQ(found.size(), 1);
            EXPECT_EQ(shownText(found.front()), control.text);
            if (auto* button = qobject_cast<QAbstractButton*>(found.front())) {
                // In Qt, setting a button's text also resets its shortcut, so a form that sets the
                // two in the wrong order fails here.
                EXPECT_EQ(button->shortcut().toString(), control.shortcut);
            }
        }
    }
}

TEST(ScreenTestFormsTest, TheTipFormIsAGreySizeAllBoxThatTakesNoDrops)
{
    // The drag cursor and the refusal of drops come from the form itself, as no dialog class is
    // involved.
    const std::unique_ptr<QWidget> tips = built<TipsDialogForm>();
    EXPECT_EQ(tips->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_FALSE(tips->acceptDrops());
    EXPECT_EQ(tips->styleSheet(), "background-color: rgb(232, 232, 232);");
}

TEST(ScreenTestFormsTest, AFreshProductTestFormShowsTheReceivingTabWithNothingChosen)
{
    // The owner is kept beside the form here because these tests read the form's own pointers,
    // which are valid only while the owner lives.
    QWidget owner;
    ProductTestForm form;
    form.setupUi(&owner);
    // The tab shown first is the second one, index 1, so this would fail if the form left the tab
    // widget on its default page.
    EXPECT_EQ(form.tabWidget->currentWidget()->objectName(), "receive_tab");
    EXPECT_EQ(form.tabWidget->tabText(0), "SendingCard");
    EXPECT_EQ(form.tabWidget->tabText(1), "ReceivingCard");
    // Covers the pattern choices of both tabs at once: neither may start with a colour picked.
    for (QRadioButton* button : owner.findChildren<QRadioButton*>())
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_TRUE(form.lineEdit->isReadOnly());
    EXPECT_TRUE(form.lineEdit->text().isEmpty());
    EXPECT_TRUE(form.msg_plainTextEdit->isReadOnly());
    EXPECT_FALSE(form.msg_plainTextEdit->isUndoRedoEnabled());
    EXPECT_TRUE(form.lab_result->styleSheet().isEmpty());
}

TEST(ScreenTestFormsTest, OnePatternChoicePerProductTestTab)
{
    QWidget owner;
    ProductTestForm form;
    form.setupUi(&owner);
    using Tab = ProductTestCardTab;
    // Indexed by pattern row and then colour. The three rows of one tab form a single choice,
    // while each tab keeps its own.
    QRadioButton* sendPure = form.sendcard.patternButtons[Tab::Pure][Tab::Red];
    QRadioButton* sendDalm = form.sendcard.patternButtons[Tab::Dalm][Tab::Blue];
    QRadioButton* sendGrid = form.sendcard.patternButtons[Tab::Grid][Tab::White];
    QRadioButton* receivePure = form.receive.patternButtons[Tab::Pure][Tab::Green];
    sendPure->click();
    receivePure->click();
    // A click in another row of the same tab: it must clear the pure red chosen above, which
    // buttons grouped row by row would not do.
    sendGrid->click();
    EXPECT_FALSE(sendPure->isChecked());
    EXPECT_TRUE(sendGrid->isChecked());
    EXPECT_TRUE(receivePure->isChecked()) << "the other tab keeps its choice";
    // Repeats the check from grid to dalm, so all three rows are shown to share the choice.
    sendDalm->click();
    EXPECT_FALSE(sendGrid->isChecked());
}
