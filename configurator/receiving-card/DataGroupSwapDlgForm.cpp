/*
 * Builds the data-group swap form as three stacked parts: the enable box with the operation list,
 * the table, and the button row. setupUi creates the widgets and then calls retranslateUi, which
 * also fills the operation list. The table gets its rows and columns from the dialog, not here.
 */
#include "DataGroupSwapDlgForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSwapButtonHeight = 35;

// Looks the text up under the dialog's class name, the context that tr() in that class uses too.
QString dataGroupSwapText(const char* text)
{
    return QCoreApplication::translate("DataGroupSwapDlg", text);
}

} // namespace

void DataGroupSwapDlgForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DataGroupSwapDlg"));
    dialog->resize(438, 471);
    auto* verticalLayout = new QVBoxLayout(dialog);

    auto* horizontalLayout = new QHBoxLayout;
    checkBox_enableSwap = FormParts::named<QCheckBox>(dialog, QStringLiteral("checkBox_enableSwap"));
    comboBox = FormParts::named<QComboBox>(dialog, QStringLiteral("comboBox"));
    comboBox->setMinimumWidth(30);
    // The stretch factors 2, 1 and 4 give the list the largest share and keep a gap after the
    // check box.
    horizontalLayout->addWidget(checkBox_enableSwap, 2);
    horizontalLayout->addStretch(1);
    horizontalLayout->addWidget(comboBox, 4);
    verticalLayout->addLayout(horizontalLayout);

    tableWidget = FormParts::named<QTableWidget>(dialog, QStringLiteral("tableWidget"));
    tableWidget->setFont(QFont(QStringLiteral("微软雅黑"), 10));
    verticalLayout->addWidget(tableWidget);

    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setSpacing(20);
    // One expanding spacer on each side of Send splits the free width, so Send stands apart from
    // Apply and Cancel.
    horizontalLayout_2->addSpacerItem(new QSpacerItem(148, 16, QSizePolicy::Expanding));
    btn_send = FormParts::button(dialog, QStringLiteral("btn_send"), kSwapButtonHeight);
    horizontalLayout_2->addWidget(btn_send);
    horizontalLayout_2->addSpacerItem(new QSpacerItem(148, 16, QSizePolicy::Expanding));
    btn_applay = FormParts::button(dialog, QStringLiteral("btn_applay"), kSwapButtonHeight);
    btn_cancle = FormParts::named<QPushButton>(dialog, QStringLiteral("btn_cancle"));
    horizontalLayout_2->addWidget(btn_applay);
    horizontalLayout_2->addWidget(btn_cancle);
    verticalLayout->addLayout(horizontalLayout_2);

    retranslateUi(dialog);
}

void DataGroupSwapDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(dataGroupSwapText("Data Group Swap"));
    checkBox_enableSwap->setText(dataGroupSwapText("Enable Data Group Swap"));
    // Without the clear a second call would append the three entries again. Refilling puts the
    // list back on its first entry, so an operation chosen before is lost.
    comboBox->clear();
    // The order is part of the logic: the dialog acts on index 1 as the default sequence and on
    // index 2 as the half swap.
    comboBox->addItems({dataGroupSwapText("Please select the operation"), dataGroupSwapText("Default sequence"),
                        dataGroupSwapText("Half swap")});
    btn_send->setText(dataGroupSwapText("Send"));
    btn_applay->setText(dataGroupSwapText("Apply"));
    btn_cancle->setText(dataGroupSwapText("Cancel"));
}
