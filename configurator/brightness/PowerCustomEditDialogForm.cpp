/*
 * Builds the two halves of the power task editor and sets their texts. setupUi makes the outer
 * layout, has setupList and setupEdit create one group box each, places them side by side and
 * finally calls retranslateUi. setupEdit creates the right-hand grid first, because setupChannels,
 * setupTimes, setupDates and setupWeekdays each add their group to it at a fixed row. The form
 * connects no signals and sets no value ranges; the dialog does that after setupUi. Objects are
 * named after their members, so they can be found or styled by name.
 */
#include "PowerCustomEditDialogForm.h"

#include "FormParts.h"
#include "PowerTaskRows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The same name as the dialog class, so the form's texts and the dialog's own tr() texts are
// looked up in one context.
constexpr const char* kEditorContext = "PowerCustomEditDialog";

QString editorText(const char* text)
{
    return QCoreApplication::translate(kEditorContext, text);
}

constexpr int kEditorButtonHeight = 30;

// Reads the margins back first, so the left, right and bottom ones keep the values the style gave
// them.
void setMarginTop(QLayout* layout, int top)
{
    QMargins margins = layout->contentsMargins();
    margins.setTop(top);
    layout->setContentsMargins(margins);
}

} // namespace

void PowerCustomEditDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("PowerCustomEditDialog"));
    dialog->resize(776, 544);
    horizontalLayout_2 = new QHBoxLayout(dialog);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    QMargins margins = horizontalLayout_2->contentsMargins();
    margins.setTop(6);
    margins.setBottom(6);
    horizontalLayout_2->setContentsMargins(margins);
    // These two create the group boxes placed below; adding the boxes first would hand the layout
    // null pointers.
    setupList(dialog);
    setupEdit(dialog);
    // Stretch factors 3 and 2 share the width: of 750 free pixels the list gets about 450 and the
    // edit side 300, unless a minimum size demands more.
    horizontalLayout_2->addWidget(groupBox_list, 3);
    horizontalLayout_2->addWidget(groupBox_edit, 2);
    // Comes last because it writes to widgets from both halves without checking for null.
    retranslateUi(dialog);
}

void PowerCustomEditDialogForm::setupList(QDialog* dialog)
{
    groupBox_list = FormParts::named<QGroupBox>(dialog, QStringLiteral("groupBox_list"));
    verticalLayout = new QVBoxLayout(groupBox_list);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    setMarginTop(verticalLayout, 9);
    tableWidget = FormParts::named<QTableWidget>(groupBox_list, QStringLiteral("tableWidget"));
    tableWidget->setStyleSheet(PowerTaskRows::styleSheet(true));
    verticalLayout->addWidget(tableWidget);
    // Created without a parent; addLayout below hands it to verticalLayout, which then owns it.
    auto* buttons = new QHBoxLayout;
    pBtn_clear = FormParts::button(groupBox_list, QStringLiteral("pBtn_clear"), kEditorButtonHeight);
    pBtn_delete = FormParts::button(groupBox_list, QStringLiteral("pBtn_delete"), kEditorButtonHeight);
    pBtn_ok = FormParts::button(groupBox_list, QStringLiteral("pBtn_ok"), kEditorButtonHeight, 75);
    pBtn_cancel = FormParts::button(groupBox_list, QStringLiteral("pBtn_cancel"), kEditorButtonHeight, 75);
    buttons->addWidget(pBtn_clear);
    buttons->addWidget(pBtn_delete);
    // The stretch parts the buttons: Clear and Delete stay at the left edge, OK and Cancel at the
    // right.
    buttons->addStretch();
    buttons->addWidget(pBtn_ok);
    buttons->addWidget(pBtn_cancel);
    verticalLayout->addLayout(buttons);
}

void PowerCustomEditDialogForm::setupEdit(QDialog* dialog)
{
    groupBox_edit = FormParts::named<QGroupBox>(dialog, QStringLiteral("groupBox_edit"));
    // Must exist before the four setup calls below, as each one puts its finished group into it.
    gridLayout_6 = new QGridLayout(groupBox_edit);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    setMarginTop(gridLayout_6, 9);
    setupChannels();
    setupTimes();
    setupDates();
    setupWeekdays();

    auto* delayRow = new QHBoxLayout;
    label_delay = FormParts::named<QLabel>(groupBox_edit, QStringLiteral("label_delay"));
    spinBox_delay = FormParts::named<QSpinBox>(groupBox_edit, QStringLiteral("spinBox_delay"));
    label_5 = FormParts::named<QLabel>(groupBox_edit, QStringLiteral("label_5"));
    delayRow->addWidget(label_delay);
    delayRow->addWidget(spinBox_delay);
    delayRow->addWidget(label_5);
    delayRow->addStretch();
    // The groups occupy rows 0 to 3, the delay takes row 4 and the Add button row 5. A new group
    // needs a free row, or it would overlap one of these.
    gridLayout_6->addLayout(delayRow, 4, 0);

    pBtnAddTask = FormParts::button(groupBox_edit, QStringLiteral("pBtnAddTask"), kEditorButtonHeight, 75);
    // The alignment keeps the button at its own width at the right; without it the cell would
    // allow it to stretch.
    gridLayout_6->addWidget(pBtnAddTask, 5, 0, Qt::AlignRight);
}

void PowerCustomEditDialogForm::setupChannels()
{
    groupBox_setChannel = FormParts::named<QGroupBox>(groupBox_edit, QStringLiteral("groupBox_setChannel"));
    auto* grid = new QGridLayout(groupBox_setChannel);
    // Holds the addresses of the members, not their values, because the loop has yet to fill them
    // in.
    QCheckBox** boxes[] = {&checkBox_power1, &checkBox_power2, &checkBox_power3, &checkBox_power4,
                           &checkBox_power5, &checkBox_power6, &checkBox_power7};
    for (int i = 0; i < 7; ++i) {
        *boxes[i] = FormParts::named<QCheckBox>(groupBox_setChannel, QStringLiteral("checkBox_power%1").arg(i + 1));
        // Three boxes to a row: i = 4 lands in row 1, column 1, and the seventh box, i = 6, stands
        // alone in row 2, column 0.
        grid->addWidget(*boxes[i], i / 3, i % 3);
    }
    gridLayout_6->addWidget(groupBox_setChannel, 0, 0);
}

void PowerCustomEditDialogForm::setupTimes()
{
    groupBox_setTime = FormParts::named<QGroupBox>(groupBox_edit, QStringLiteral("groupBox_setTime"));
    auto* grid = new QGridLayout(groupBox_setTime);
    label = FormParts::named<QLabel>(groupBox_setTime, QStringLiteral("label"));
    pEdit_statrTime = FormParts::named<QTimeEdit>(groupBox_setTime, QStringLiteral("pEdit_statrTime"));
    label_2 = FormParts::named<QLabel>(groupBox_setTime, QStringLiteral("label_2"));
    pEdit_endTime = FormParts::named<QTimeEdit>(groupBox_setTime, QStringLiteral("pEdit_endTime"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(pEdit_statrTime, 0, 1);
    grid->addWidget(label_2, 1, 0);
    grid->addWidget(pEdit_endTime, 1, 1);
    gridLayout_6->addWidget(groupBox_setTime, 1, 0);
}

void PowerCustomEditDialogForm::setupDates()
{
    groupBox = FormParts::named<QGroupBox>(groupBox_edit, QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(groupBox);
    widget_switch_date = FormParts::named<QWidget>(groupBox, QStringLiteral("widget_switch_date"));
    // The widget is an empty holder in which the dialog later creates its switch. With no layout
    // to give it a size, the minimum keeps the room free; it matches the 50 by 16 the dialog gives
    // the switch.
    widget_switch_date->setMinimumSize(50, 16);
    label_sd = FormParts::named<QLabel>(groupBox, QStringLiteral("label_sd"));
    dateEdit_start = FormParts::named<QDateEdit>(groupBox, QStringLiteral("dateEdit_start"));
    label_ed = FormParts::named<QLabel>(groupBox, QStringLiteral("label_ed"));
    dateEdit_end = FormParts::named<QDateEdit>(groupBox, QStringLiteral("dateEdit_end"));
    // The switch has column 0 to itself, so the start and end rows line up in columns 1 and 2.
    grid->addWidget(widget_switch_date, 0, 0);
    grid->addWidget(label_sd, 0, 1);
    grid->addWidget(dateEdit_start, 0, 2);
    grid->addWidget(label_ed, 1, 1);
    grid->addWidget(dateEdit_end, 1, 2);
    gridLayout_6->addWidget(groupBox, 2, 0);
}

void PowerCustomEditDialogForm::setupWeekdays()
{
    groupBox_setWeek = FormParts::named<QGroupBox>(groupBox_edit, QStringLiteral("groupBox_setWeek"));
    auto* grid = new QGridLayout(groupBox_setWeek);
    widget_switch_week = FormParts::named<QWidget>(groupBox_setWeek, QStringLiteral("widget_switch_week"));
    widget_switch_week->setMinimumSize(50, 16);
    grid->addWidget(widget_switch_week, 0, 0);
    // Three to a row in the form's own order, which is not the order of the days.
    const struct {
        // The address of the member to fill, so one table drives both creation and placing.
        QCheckBox** box;
        const char* name;
        int row;
        int column;
    } places[] = {
        {&checkBox_Monday, "checkBox_Monday", 0, 1},       {&checkBox_Tuesday, "checkBox_Tuesday", 0, 2},
        {&checkBox_wednesDay, "checkBox_wednesDay", 0, 3}, {&checkBox_Thursday, "checkBox_Thursday", 1, 1},
        {&checkBox_Friday, "checkBox_Friday", 1, 2},       {&checkBox_Saturday, "checkBox_Saturday", 1, 3},
        {&checkBox_Sunday, "checkBox_Sunday", 2, 1},
    };
    // Column 0 belongs to the switch, so the days start at column 1: Monday to Wednesday in row 0,
    // Thursday to Saturday in row 1, Sunday alone in row 2. The entries' order is also the order
    // of creation, which Qt takes as the default tab order.
    for (const auto& place : places) {
        *place.box = FormParts::named<QCheckBox>(groupBox_setWeek, QLatin1String(place.name));
        grid->addWidget(*place.box, place.row, place.column);
    }
    gridLayout_6->addWidget(groupBox_setWeek, 3, 0);
}

// Can be called again on a language change, since it only sets texts and leaves ticks, dates and
// times alone. The texts are lookup keys, so their spelling and spacing, such as the trailing
// blank in "Monday " or the three in "End   Time:", must match the translation entries exactly.
void PowerCustomEditDialogForm::retranslateUi(QDialog* dialog)
{
    // A placeholder title: the dialog sets its own after each call.
    dialog->setWindowTitle(editorText("Dialog"));
    groupBox_list->setTitle(editorText("Power Custom List"));
    // The header texts come from PowerTaskRows, which is told this dialog's context to look them
    // up in.
    PowerTaskRows::retranslateHeader(tableWidget, kEditorContext);
    pBtn_clear->setText(editorText("Clear"));
    pBtn_delete->setText(editorText("Delete"));
    pBtn_ok->setText(editorText("OK"));
    pBtn_cancel->setText(editorText("Cancel"));
    groupBox_edit->setTitle(editorText("Custom Edit"));
    groupBox_setChannel->setTitle(editorText("Power Channel"));
    // Plain copies of the pointers are enough here, as the boxes already exist; the order must
    // match channelTexts below.
    QCheckBox* channels[] = {checkBox_power1, checkBox_power2, checkBox_power3, checkBox_power4,
                             checkBox_power5, checkBox_power6, checkBox_power7};
    const char* channelTexts[] = {"Channel 1", "Channel 2", "Channel 3", "Channel 4",
                                  "Channel 5", "Channel 6", "Channel 7"};
    for (int i = 0; i < 7; ++i)
        channels[i]->setText(editorText(channelTexts[i]));
    groupBox_setTime->setTitle(editorText("Time"));
    label->setText(editorText("Start Time:"));
    label_2->setText(editorText("End   Time:"));
    groupBox->setTitle(editorText("Date"));
    label_sd->setText(editorText("Start Date:"));
    label_ed->setText(editorText("End   Date:"));
    groupBox_setWeek->setTitle(editorText("Weekday"));
    checkBox_Monday->setText(editorText("Monday "));
    checkBox_Tuesday->setText(editorText("Tuesday "));
    checkBox_wednesDay->setText(editorText("Wednesday "));
    checkBox_Thursday->setText(editorText("Thursday "));
    checkBox_Friday->setText(editorText("Friday "));
    checkBox_Saturday->setText(editorText("Saturday "));
    checkBox_Sunday->setText(editorText("Sunday"));
    label_delay->setText(editorText("Dalay Time:"));
    label_5->setText(editorText("(s)"));
    pBtnAddTask->setText(editorText("Add"));
}
