/*
 * Builds the panel's widgets in code: a group box whose grid stacks two tables in the first
 * column, with a search button beside each in the second. setupUi creates the widgets, keeps their
 * pointers in the struct and finishes by calling retranslateUi, which fills in the texts.
 * retranslateUi uses those pointers unchecked, so it can be called again later but not before
 * setupUi.
 */
#include "SendSettingDialogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>

#include <algorithm>

namespace {

QString sendSettingText(const char* text)
{
    // Translations are looked up under the context SendSettingDialog, not under the struct's name,
    // so translation files have to use that context.
    return QCoreApplication::translate("SendSettingDialog", text);
}

} // namespace

void SendSettingDialogForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("SendSettingDialog"));
    panel->resize(708, 434);
    outerLayout = new QGridLayout(panel);
    groupBox = FormParts::named<QGroupBox>(panel, QStringLiteral("groupBox"));
    outerLayout->addWidget(groupBox, 0, 0);

    gridLayout = new QGridLayout(groupBox);
    // The style's top margin, which leaves the box's title room above the tables.
    QMargins margins = gridLayout->contentsMargins();
    margins.setLeft(5);
    margins.setRight(5);
    margins.setBottom(5);
    gridLayout->setContentsMargins(margins);
    gridLayout->setVerticalSpacing(10);
    pTable_sendCard = FormParts::named<QTableWidget>(groupBox, QStringLiteral("pTable_sendCard"));
    pTable_FuncCard = FormParts::named<QTableWidget>(groupBox, QStringLiteral("pTable_FuncCard"));
    pBtn_searchSendCard = FormParts::button(groupBox, QStringLiteral("pBtn_searchSendCard"), 50);
    pBtn_searchFuncCard = FormParts::button(groupBox, QStringLiteral("pBtn_searchFuncCard"), 50);

    // Each table spans three rows with its button in the middle one: rows 0 to 2 with the button
    // in row 1, then rows 3 to 5 with the button in row 4.
    gridLayout->addWidget(pTable_sendCard, 0, 0, 3, 1);
    gridLayout->addWidget(pBtn_searchSendCard, 1, 1);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    gridLayout->addWidget(pTable_FuncCard, 3, 0, 3, 1);
    gridLayout->addWidget(pBtn_searchFuncCard, 4, 1);
    retranslateUi(panel);
}

void SendSettingDialogForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(sendSettingText("Form"));
    groupBox->setTitle(sendSettingText("Sending Setting"));
    pBtn_searchSendCard->setText(sendSettingText("Search\nSendingCard"));
    pBtn_searchFuncCard->setText(sendSettingText("Search\nMultiFuncCard"));
    // At least 90 pixels wide, and as wide as its text.
    pBtn_searchFuncCard->setMinimumWidth(std::max(90, pBtn_searchFuncCard->sizeHint().width()));
}
