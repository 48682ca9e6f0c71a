/*
 * Builds the widget tree of the automatic-brightness dialog and gives it its texts. setupUi
 * creates the widgets from the outside in, stores each in its member and lays it out, then ends
 * with retranslateUi, which fills in the visible strings. No signal is connected and no record is
 * read here, so the form starts with an empty table and a plot without data. Widgets pass to Qt's
 * parent tree, which deletes them with the dialog.
 */
#include "AutoChangeBrightnessDlgForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <qcustomplot.h>

namespace {

// Looks the text up under the dialog class's name, the context that tr() uses inside that class,
// so both share one set of translations. Text without a translation comes back unchanged.
QString brightnessMapText(const char* text)
{
    return QCoreApplication::translate("AutoChangeBrightnessDlg", text);
}

// The range goes in before the value because setValue clamps to the range in force at that moment.
// The step governs the arrows and the wheel only: with a step of 10 from 30 the next value is 40,
// yet 37 can still be typed.
QSpinBox* spinBox(QWidget* parent, const QString& name, int minimum, int maximum, int step, int value)
{
    auto* box = FormParts::named<QSpinBox>(parent, name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

} // namespace

// Parents come before their children, and the tabs before their titles. The stretches 1, 12 and 1
// give the map in the middle nearly all spare height.
void AutoChangeBrightnessDlgForm::setupUi(QDialog* dialog)
{
    using FormParts::named;
    dialog->setObjectName(QStringLiteral("AutoChangeBrightnessDlg"));
    auto* verticalLayout = new QVBoxLayout(dialog);
    checkBox_enable = named<QCheckBox>(dialog, QStringLiteral("checkBox_enable"));
    verticalLayout->addWidget(checkBox_enable, 1);

    // Holds everything except the enable switch and the OK and Cancel buttons, so disabling this
    // one widget disables the whole map and leaves those three usable.
    widget = named<QWidget>(dialog, QStringLiteral("widget"));
    auto* mapLayout = new QVBoxLayout(widget);
    auto* sensorRow = new QHBoxLayout;
    label_2 = named<QLabel>(widget, QStringLiteral("label_2"));
    // Radio buttons exclude each other among siblings of one parent. This pair sits directly in
    // widget and the list/graph pair in frame_3, so a choice in one pair leaves the other alone;
    // moving them under a common parent would merge them into one group of four.
    radioButton_MulFuncCard = named<QRadioButton>(widget, QStringLiteral("radioButton_MulFuncCard"));
    radioButton_SendCard = named<QRadioButton>(widget, QStringLiteral("radioButton_SendCard"));
    sensorRow->addWidget(label_2);
    sensorRow->addWidget(radioButton_MulFuncCard);
    sensorRow->addWidget(radioButton_SendCard);
    sensorRow->addStretch();
    mapLayout->addLayout(sensorRow);

    groupBox_2 = named<QGroupBox>(widget, QStringLiteral("groupBox_2"));
    auto* groupLayout = new QVBoxLayout(groupBox_2);
    frame_3 = named<QFrame>(groupBox_2, QStringLiteral("frame_3"));
    auto* modeRow = new QHBoxLayout(frame_3);
    radioButton_list = named<QRadioButton>(frame_3, QStringLiteral("radioButton_list"));
    radioButton_graph = named<QRadioButton>(frame_3, QStringLiteral("radioButton_graph"));
    modeRow->addWidget(radioButton_list);
    modeRow->addWidget(radioButton_graph);
    groupLayout->addWidget(frame_3);
    tabWidget = named<QTabWidget>(groupBox_2, QStringLiteral("tabWidget"));
    groupLayout->addWidget(tabWidget);
    mapLayout->addWidget(groupBox_2);
    verticalLayout->addWidget(widget, 12);

    // First page added, so its index is 0; retranslateUi sets the titles by index and relies on
    // this order.
    tab1 = named<QWidget>(tabWidget, QStringLiteral("tab1"));
    auto* listLayout = new QVBoxLayout(tab1);
    auto* graduationRow = new QHBoxLayout;
    label_env_3 = named<QLabel>(tab1, QStringLiteral("label_env_3"));
    comboBox_divisionVal = named<QComboBox>(tab1, QStringLiteral("comboBox_divisionVal"));
    graduationRow->addWidget(label_env_3);
    graduationRow->addWidget(comboBox_divisionVal);
    listLayout->addLayout(graduationRow);

    auto* entryRow = new QHBoxLayout;
    label_env = named<QLabel>(tab1, QStringLiteral("label_env"));
    // The maximum stays one below the dialog's kFreeEnvironment (65000), so that value cannot be
    // entered here: typing stops at 64999.
    SpinBox_env = spinBox(tab1, QStringLiteral("SpinBox_env"), 30, 64999, 10, 30);
    SpinBox_env->setMinimumHeight(25);
    label_lm = named<QLabel>(tab1, QStringLiteral("label_lm"));
    label = named<QLabel>(tab1, QStringLiteral("label"));
    // No lower than the lowest brightness a cell takes.
    spinBox_screen = spinBox(tab1, QStringLiteral("spinBox_screen"), 10, 100, 5, 80);
    label_percent = named<QLabel>(tab1, QStringLiteral("label_percent"));
    pushButton_add = FormParts::button(tab1, QStringLiteral("pushButton_add"), 30);
    // The order of this list is the order on screen, left to right.
    for (QWidget* part : std::initializer_list<QWidget*>{label_env, SpinBox_env, label_lm, label, spinBox_screen,
                                                         label_percent, pushButton_add})
        entryRow->addWidget(part);
    listLayout->addLayout(entryRow);

    auto* tableRow = new QHBoxLayout;
    tableWidget = named<QTableWidget>(tab1, QStringLiteral("tableWidget"));
    // The columns must exist before retranslateUi names them, since header labels are applied only
    // to columns already there. Rows are left at none.
    tableWidget->setColumnCount(2);
    tableWidget->horizontalHeader()->setStretchLastSection(false);
    tableRow->addWidget(tableWidget);
    auto* clearColumn = new QVBoxLayout;
    pushButton_clearAll = named<QPushButton>(tab1, QStringLiteral("pushButton_clearAll"));
    pushButton_clear = named<QPushButton>(tab1, QStringLiteral("pushButton_clear"));
    clearColumn->addWidget(pushButton_clearAll);
    clearColumn->addWidget(pushButton_clear);
    // Takes up the spare height, keeping both clear buttons at the top beside the table.
    clearColumn->addStretch();
    tableRow->addLayout(clearColumn);
    listLayout->addLayout(tableRow);
    label_note = named<QLabel>(tab1, QStringLiteral("label_note"));
    listLayout->addWidget(label_note);
    tabWidget->addTab(tab1, QString());

    tab2 = named<QWidget>(tabWidget, QStringLiteral("tab2"));
    auto* graphLayout = new QVBoxLayout(tab2);
    mapPlot = named<QCustomPlot>(tab2, QStringLiteral("mapPlot"));
    graphLayout->addWidget(mapPlot);
    tabWidget->addTab(tab2, QString());

    auto* buttonRow = new QHBoxLayout;
    pushButton_ok = FormParts::button(dialog, QStringLiteral("pushButton_ok"), 30);
    pushButton_cancel = FormParts::button(dialog, QStringLiteral("pushButton_cancel"), 30);
    // Of eight stretch parts five lie left of the buttons and one right, which moves OK and Cancel
    // towards the right edge.
    buttonRow->addStretch(5);
    buttonRow->addWidget(pushButton_ok, 1);
    buttonRow->addWidget(pushButton_cancel, 1);
    buttonRow->addStretch(1);
    verticalLayout->addLayout(buttonRow, 1);

    // Has to stay last: it dereferences the widgets made above and needs both tabs in place.
    retranslateUi(dialog);
}

// Sets texts only, so it can run again after a language change without touching values, rows or
// selections. The source strings are lookup keys: altering one, even its spacing, loses its
// translation until the catalogue follows.
void AutoChangeBrightnessDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(brightnessMapText("Dialog"));
    checkBox_enable->setText(brightnessMapText("Enable Auto Brightness"));
    label_2->setText(brightnessMapText("Sensor located:"));
    radioButton_MulFuncCard->setText(brightnessMapText("Function Card"));
    radioButton_SendCard->setText(brightnessMapText("Send card"));
    groupBox_2->setTitle(brightnessMapText("Set brightness Map"));
    radioButton_list->setText(brightnessMapText("List mode"));
    radioButton_graph->setText(brightnessMapText("Graph mode"));
    tabWidget->setTabText(0, brightnessMapText("Tab1"));
    tabWidget->setTabText(1, brightnessMapText("Tab2"));
    label_env_3->setText(brightnessMapText("Minimum environment luminous brightness graduation:"));
    label_env->setText(brightnessMapText("Environment luminous:"));
    label_lm->setText(brightnessMapText("Lm"));
    label->setText(brightnessMapText("Screen brightness:"));
    label_percent->setText(QStringLiteral("%"));
    pushButton_add->setText(brightnessMapText("Add"));
    // The double space belongs to the key of the first heading.
    tableWidget->setHorizontalHeaderLabels(
        {brightnessMapText("Environment  luminous"), brightnessMapText("Screen brightness")});
    pushButton_clearAll->setText(brightnessMapText("Clear All"));
    pushButton_clear->setText(brightnessMapText("Clear"));
    label_note->setText(brightnessMapText("Note:Double click item to edit"));
    pushButton_ok->setText(brightnessMapText("OK"));
    pushButton_cancel->setText(brightnessMapText("Cancel"));
}
