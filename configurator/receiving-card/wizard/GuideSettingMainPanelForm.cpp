/*
 * Builds the widgets of the wizard's first page, lays them out in nested grids and sets their
 * texts. setupUi creates each widget before it is placed and calls retranslateUi last, because
 * that method uses the stored pointers without checking them. retranslateUi can run again later to
 * change the language. The scan, port-type and RGB lists get no items here; only the 138 list is
 * filled.
 */
#include "GuideSettingMainPanelForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

constexpr int kListHeight = 20;
constexpr int kButtonHeight = 25;

// The context string is part of the translation lookup, and so is the exact source text. Changing
// either, even a trailing space, loses the translation and shows the source text.
QString guideText(const char* text)
{
    return QCoreApplication::translate("GuideSettingMainPanel", text);
}

// setRange also pulls the current value into the range, so a new box that would start at 0 starts
// at its minimum instead, for example 4 for the columns.
QSpinBox* spinBox(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* box = FormParts::named<QSpinBox>(parent, name);
    box->setRange(minimum, maximum);
    return box;
}

QComboBox* shortList(QWidget* parent, const QString& name)
{
    auto* list = FormParts::named<QComboBox>(parent, name);
    list->setMaximumHeight(kListHeight);
    return list;
}

} // namespace

void GuideSettingMainPanelForm::setupUi(QDialog* dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GuideSettingMainPanel"));
    dialog->resize(476, 268);
    // Constructed with the dialog as parent, the grid becomes the dialog's own layout. It has four
    // columns: the two group boxes span them all, and the bottom row puts one control in each.
    auto* gridLayout_2 = new QGridLayout(dialog);

    groupBox = FormParts::named<QGroupBox>(dialog, QStringLiteral("groupBox"));
    groupBox->setMaximumHeight(52);
    auto* horizontalLayout = new QHBoxLayout(groupBox);
    radioButtonSingleColor = FormParts::named<QRadioButton>(groupBox, QStringLiteral("radioButtonSingleColor"));
    radioButtonFullColor = FormParts::named<QRadioButton>(groupBox, QStringLiteral("radioButtonFullColor"));
    horizontalLayout->addStretch();
    // With the stretch added before the loop, each button has a stretch on both sides, which
    // spreads the two evenly across the group.
    for (QRadioButton* button : {radioButtonSingleColor, radioButtonFullColor}) {
        button->setMinimumHeight(kListHeight);
        horizontalLayout->addWidget(button);
        horizontalLayout->addStretch();
    }
    gridLayout_2->addWidget(groupBox, 0, 0, 1, 4);

    groupBox_moduleMsg = FormParts::named<QGroupBox>(dialog, QStringLiteral("groupBox_moduleMsg"));
    auto* gridLayout = new QGridLayout(groupBox_moduleMsg);
    QWidget* group = groupBox_moduleMsg;
    label = FormParts::named<QLabel>(group, QStringLiteral("label"));
    label->setFixedHeight(kListHeight);
    label_2 = FormParts::named<QLabel>(group, QStringLiteral("label_2"));
    sBox_Column = spinBox(group, QStringLiteral("sBox_Column"), 4, 512);
    label_4 = FormParts::named<QLabel>(group, QStringLiteral("label_4"));
    comboBox_scan = shortList(group, QStringLiteral("comboBox_scan"));
    label_3 = FormParts::named<QLabel>(group, QStringLiteral("label_3"));
    sBox_Row = spinBox(group, QStringLiteral("sBox_Row"), 4, 512);
    label_7 = FormParts::named<QLabel>(group, QStringLiteral("label_7"));
    comboBox_PortType = shortList(group, QStringLiteral("comboBox_PortType"));
    label_6 = FormParts::named<QLabel>(group, QStringLiteral("label_6"));
    comboBox_138 = FormParts::named<QComboBox>(group, QStringLiteral("comboBox_138"));
    label_RGB = FormParts::named<QLabel>(group, QStringLiteral("label_RGB"));
    comboBox_RGB = shortList(group, QStringLiteral("comboBox_RGB"));
    label_5 = FormParts::named<QLabel>(group, QStringLiteral("label_5"));
    sBox_RowPort = spinBox(group, QStringLiteral("sBox_RowPort"), 1, 100);
    gridLayout->addWidget(label, 0, 0, 1, 3);
    // The layout takes ownership of its spacer items, so they need no member and no delete.
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding), 0, 3);
    // Each row reads label, editor, label, editor. The array copies the pointers, so all the
    // widgets in it must exist by now; nullptr marks a cell with no widget.
    QWidget* const cells[4][4] = {{label_2, sBox_Column, label_4, comboBox_scan},
                               {label_3, sBox_Row, label_7, comboBox_PortType},
                               {label_6, comboBox_138, label_RGB, comboBox_RGB},
                               {label_5, sBox_RowPort, nullptr, nullptr}};
    // Row 0 of the grid holds the heading label, so array row 0 goes to grid row 1 and array row 3
    // to grid row 4.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (cells[row][column])
                gridLayout->addWidget(cells[row][column], row + 1, column);
    // Fills the two cells of the last row that the array leaves empty.
    gridLayout->addItem(new QSpacerItem(214, 20, QSizePolicy::Expanding), 4, 2, 1, 2);
    // Columns 0 and 2 hold labels and get stretch 1, columns 1 and 3 hold editors and get 3, so
    // the editors take three quarters of the shared width.
    for (int column = 0; column < 4; ++column)
        gridLayout->setColumnStretch(column, column % 2 == 0 ? 1 : 3);
    gridLayout_2->addWidget(groupBox_moduleMsg, 1, 0, 1, 4);

    checkBox_2 = FormParts::named<QCheckBox>(dialog, QStringLiteral("checkBox_2"));
    checkBox_3 = FormParts::named<QCheckBox>(dialog, QStringLiteral("checkBox_3"));
    pushButton_2 = FormParts::button(dialog, QStringLiteral("pushButton_2"), kButtonHeight);
    pushButton_3 = FormParts::button(dialog, QStringLiteral("pushButton_3"), kButtonHeight);
    gridLayout_2->addWidget(checkBox_2, 2, 0);
    gridLayout_2->addWidget(checkBox_3, 2, 1);
    gridLayout_2->addWidget(pushButton_2, 2, 2);
    gridLayout_2->addWidget(pushButton_3, 2, 3);

    // Has to stay after the last widget is created, since it writes to nearly all of them.
    retranslateUi(dialog);
}

// Safe to repeat only after setupUi, as the members are null until then.
void GuideSettingMainPanelForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(guideText("Form"));
    groupBox->setTitle(guideText("Screen Type"));
    radioButtonSingleColor->setText(guideText("SingleOrDoubleColorScreen"));
    radioButtonFullColor->setText(guideText("FullColorTruePixel"));
    groupBox_moduleMsg->setTitle(guideText("Module Message"));
    label->setText(guideText("Points(Use real point on fictitious screen)"));
    label_2->setText(guideText("Columns:"));
    label_4->setText(guideText("Scan mode:"));
    label_3->setText(guideText("Rows:"));
    label_7->setText(guideText("Port type:"));
    label_6->setText(guideText("138 option:"));
    // Without clear, a second call would append the six options again. Clearing also drops the
    // operator's choice, so a caller that changes the language has to restore the index.
    comboBox_138->clear();
    comboBox_138->addItems({guideText("With 138"), guideText("Without 138_1"), guideText("Without 138_2"),
                            guideText("595_Serial_1"), guideText("595_Serial_2"), guideText("595_Serial_3")});
    label_RGB->setText(guideText("RGB order:"));
    label_5->setText(guideText("Input port:"));
    checkBox_2->setText(guideText("OE opposite phase "));
    checkBox_3->setText(guideText("Data opposite phase "));
    pushButton_2->setText(guideText("Next"));
    pushButton_3->setText(guideText("Cancel"));
}
