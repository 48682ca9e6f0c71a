/*
 * Builds the widgets and nested grid layouts of the advanced driver dialog and fills in their
 * texts. setupUi creates four full-width groups and a button row, then calls retranslateUi, which
 * can run again whenever the language changes. The sliders, fraction labels and plots get no live
 * values here; AdvancedSetup supplies them through the member pointers, which are null until
 * setupUi has run.
 */
#include "AdvancedSetupForm.h"

#include "FormParts.h"
#include "MyComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <qcustomplot.h>

namespace {

constexpr int kPlotMinimumHeight = 80;
constexpr int kChipListVisibleItems = 20;
const QSize kButtonMinimum(70, 23);

// The context has to match the one in the translation files; a text without a translation comes
// back unchanged.
QString advancedText(const char* text)
{
    return QCoreApplication::translate("AdvancedSetup", text);
}

using FormParts::named;

// The range stays at Qt's default of 0 to 99 until the dialog shows a window or break time on the
// slider.
QSlider* slider(QWidget* parent, const char* name)
{
    auto* made = named<QSlider>(parent, QLatin1String(name));
    made->setOrientation(Qt::Horizontal);
    made->setTickPosition(QSlider::TicksBelow);
    return made;
}

// The placeholder is plain Latin-1 text and is not translated, since the dialog replaces it with
// numbers.
QLabel* fractionLabel(QWidget* parent, const char* name, const char* placeholder)
{
    auto* made = named<QLabel>(parent, QLatin1String(name));
    made->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    made->setText(QLatin1String(placeholder));
    return made;
}

QCustomPlot* plot(QWidget* parent, const char* name)
{
    auto* made = named<QCustomPlot>(parent, QLatin1String(name));
    // Only a minimum is set, so the plots can take up spare height and give it back when the
    // dialog shrinks.
    made->setMinimumHeight(kPlotMinimumHeight);
    return made;
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* made = named<QPushButton>(parent, QLatin1String(name));
    made->setMinimumSize(kButtonMinimum);
    return made;
}

} // namespace

// Call it once, on a dialog that has no layout yet, and before anything uses the members. The
// widgets are created under the dialog or one of its groups, so Qt deletes them along with it.
void AdvancedSetupForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("AdvancedSetup"));
    // Its least height is its layout's: a desktop lower than the size it opens at
    // takes it whole, the plots lower.
    dialog->resize(437, 640);
    dialog->setMinimumWidth(437);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The outer grid has three columns. The groups span all of them, and the button row uses them
    // for a spacer, OK and Close.
    auto* gridLayout_3 = new QGridLayout(dialog);

    frame = named<QFrame>(dialog, QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* gridLayout_4 = new QGridLayout(frame);
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    checkBox = named<QCheckBox>(frame, QStringLiteral("checkBox"));
    label = named<QLabel>(frame, QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    comboBox_driverChip = named<MyComboBox>(frame, QStringLiteral("comboBox_driverChip"));
    comboBox_driverChip->setMaxVisibleItems(kChipListVisibleItems);
    checkBox_Use_D31_For_E = named<QCheckBox>(frame, QStringLiteral("checkBox_Use_D31_For_E"));
    gridLayout_4->addWidget(checkBox, 0, 0);
    gridLayout_4->addWidget(label, 0, 1);
    gridLayout_4->addWidget(comboBox_driverChip, 0, 2);
    gridLayout_4->addWidget(checkBox_Use_D31_For_E, 1, 0, 1, 3);
    gridLayout_3->addWidget(frame, 0, 0, 1, 3);

    groupBox_duty = named<QGroupBox>(dialog, QStringLiteral("groupBox_duty"));
    auto* gridLayout = new QGridLayout(groupBox_duty);
    clock_plot = plot(groupBox_duty, "clock_plot");
    label_5 = named<QLabel>(groupBox_duty, QStringLiteral("label_5"));
    label_5->setMaximumWidth(80);
    slider_start_clk = slider(groupBox_duty, "slider_start_clk");
    // Qt's default page step of 10 would jump past the whole of a short cycle such as 7, so a page
    // moves one step.
    slider_start_clk->setPageStep(1);
    label_s_clock = fractionLabel(groupBox_duty, "label_s_clock", "1/22");
    // A fixed width keeps the slider beside it from changing length as the fraction gains or loses
    // digits.
    label_s_clock->setFixedWidth(30);
    label_6 = named<QLabel>(groupBox_duty, QStringLiteral("label_6"));
    slider_end_clk = slider(groupBox_duty, "slider_end_clk");
    slider_end_clk->setPageStep(1);
    label_e_clock = fractionLabel(groupBox_duty, "label_e_clock", "5/22");
    gridLayout->addWidget(clock_plot, 0, 0, 1, 3);
    gridLayout->addWidget(label_5, 1, 0);
    gridLayout->addWidget(slider_start_clk, 1, 1);
    gridLayout->addWidget(label_s_clock, 1, 2);
    gridLayout->addWidget(label_6, 2, 0);
    gridLayout->addWidget(slider_end_clk, 2, 1);
    gridLayout->addWidget(label_e_clock, 2, 2);
    gridLayout_3->addWidget(groupBox_duty, 1, 0, 1, 3);

    groupBox_phase = named<QGroupBox>(dialog, QStringLiteral("groupBox_phase"));
    auto* gridLayout_2 = new QGridLayout(groupBox_phase);
    label_7 = named<QLabel>(groupBox_phase, QStringLiteral("label_7"));
    spinBox_lockWidth = named<QSpinBox>(groupBox_phase, QStringLiteral("spinBox_lockWidth"));
    // Qt's default maximum of 99 would cut larger latch widths when updateLockPlot shows them, and
    // 255 is also the width the strobe plot starts with.
    spinBox_lockWidth->setRange(0, 255);
    // A width counts once it is entered: the numbers passed while typing would cut the break time.
    spinBox_lockWidth->setKeyboardTracking(false);
    lock_plot = plot(groupBox_phase, "lock_plot");
    label_8 = named<QLabel>(groupBox_phase, QStringLiteral("label_8"));
    label_8->setFixedWidth(80);
    slider_start_lock = slider(groupBox_phase, "slider_start_lock");
    label_s_lock = fractionLabel(groupBox_phase, "label_s_lock", "1/255");
    label_s_lock->setFixedWidth(45);
    label_9 = named<QLabel>(groupBox_phase, QStringLiteral("label_9"));
    slider_end_lock = slider(groupBox_phase, "slider_end_lock");
    label_e_lock = fractionLabel(groupBox_phase, "label_e_lock", "211/255");
    label_e_lock->setMinimumWidth(40);
    label_10 = named<QLabel>(groupBox_phase, QStringLiteral("label_10"));
    slider_break_time = slider(groupBox_phase, "slider_break_time");
    label_break = fractionLabel(groupBox_phase, "label_break", "15/255");
    gridLayout_2->addWidget(label_7, 0, 0);
    gridLayout_2->addWidget(spinBox_lockWidth, 0, 1);
    // The spacer fills column 2 beside the spin box. Further down, the sliders span columns 1 and
    // 2 and the fraction labels stand in column 3, which is why the plot spans four columns.
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout_2->addWidget(lock_plot, 1, 0, 1, 4);
    gridLayout_2->addWidget(label_8, 2, 0);
    gridLayout_2->addWidget(slider_start_lock, 2, 1, 1, 2);
    gridLayout_2->addWidget(label_s_lock, 2, 3);
    gridLayout_2->addWidget(label_9, 3, 0);
    gridLayout_2->addWidget(slider_end_lock, 3, 1, 1, 2);
    gridLayout_2->addWidget(label_e_lock, 3, 3);
    gridLayout_2->addWidget(label_10, 4, 0);
    gridLayout_2->addWidget(slider_break_time, 4, 1, 1, 2);
    gridLayout_2->addWidget(label_break, 4, 3);
    gridLayout_3->addWidget(groupBox_phase, 2, 0, 1, 3);

    groupBox_bisect = named<QGroupBox>(dialog, QStringLiteral("groupBox_bisect"));
    auto* gridLayout_5 = new QGridLayout(groupBox_bisect);
    label_4 = named<QLabel>(groupBox_bisect, QStringLiteral("label_4"));
    cBoxPut = named<QComboBox>(groupBox_bisect, QStringLiteral("cBoxPut"));
    checkBox_RightMirror = named<QCheckBox>(groupBox_bisect, QStringLiteral("checkBox_RightMirror"));
    gridLayout_5->addWidget(label_4, 0, 0);
    gridLayout_5->addWidget(cBoxPut, 0, 1);
    gridLayout_5->addItem(new QSpacerItem(20, 20), 0, 2);
    gridLayout_5->addWidget(checkBox_RightMirror, 0, 3);
    gridLayout_3->addWidget(groupBox_bisect, 3, 0, 1, 3);

    btnOk = button(dialog, "btnOk");
    btnCancel = button(dialog, "btnCancel");
    // The expanding spacer takes the spare width and pushes both buttons to the right.
    gridLayout_3->addItem(new QSpacerItem(75, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 0);
    gridLayout_3->addWidget(btnOk, 5, 1);
    gridLayout_3->addWidget(btnCancel, 5, 2);

    // This has to come last, because it uses widgets from every group and also fills the output
    // list.
    retranslateUi(dialog);
}

// The fraction labels are left out on purpose of keeping their current numbers through a change of
// language.
void AdvancedSetupForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(advancedText("Advanced Setup"));
    checkBox->setText(advancedText("Extended 20 sets of data"));
    label->setText(advancedText("Driver chip:"));
    checkBox_Use_D31_For_E->setText(advancedText("Use D31 for 'E' signal "));
    groupBox_duty->setTitle(advancedText("Clock Duty"));
    label_5->setText(advancedText("Clock start:"));
    label_6->setText(advancedText("Clock end:"));
    groupBox_phase->setTitle(advancedText("STB and Break Time"));
    label_7->setText(advancedText("Latch width:"));
    label_8->setText(advancedText("Lock start:"));
    label_9->setText(advancedText("Lock end:"));
    label_10->setText(advancedText("Break time:"));
    groupBox_bisect->setTitle(advancedText("Bisect"));
    label_4->setText(advancedText("Expand output:"));
    checkBox_RightMirror->setText(advancedText("Right Mirror"));
    btnOk->setText(advancedText("OK"));
    btnCancel->setText(advancedText("Close"));

    // Clearing the list moves its index to -1. Unblocked, that would reach slotBisectChanged,
    // which would store code 1 in the bound record.
    const QSignalBlocker quiet(cBoxPut);
    // The entry is remembered by place, as its text may change with the language. The items must
    // therefore keep the order of kOutputCodes: place 5 is "8" here and code 8 there.
    const int entry = cBoxPut->currentIndex();
    cBoxPut->clear();
    // "12" and "16" give the codes of places 6 and 7 an entry: without one a card set
    // to either would show no entry and have its code rewritten to 1 on opening.
    for (const char* outputs : {"1", "2", "3", "4", "6", "8", "12", "16"})
        cBoxPut->addItem(advancedText(outputs));
    // On the first call the list was empty and entry is -1; the combo box has then already
    // selected its first item by itself.
    if (entry >= 0)
        cBoxPut->setCurrentIndex(entry);
}
