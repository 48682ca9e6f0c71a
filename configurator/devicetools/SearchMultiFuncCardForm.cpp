/*
 * Builds the search window's widgets in code: the mode buttons on top, the setting area in the
 * middle and OK below. setupUi() creates each container before the helpers that fill it and sets
 * the texts at the end. The adapter line and the card area are made here but not put into
 * networkLayout; the dialog places them according to its mode. All widgets belong to the dialog's
 * widget tree, and the pointers kept here own nothing.
 */
#include "SearchMultiFuncCardForm.h"

#include "FormParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The context matches the dialog's class name, so these texts and the dialog's own tr() calls
// share their translations.
QString searchText(const char* text)
{
    return QCoreApplication::translate("SearchMultiFuncCard", text);
}

// As wide as its text in the chosen language.
QLabel* searchLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setMaximumHeight(20);
    return label;
}

// The layout that receives the spacer takes ownership, so each call has to return a new one.
QSpacerItem* searchSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void SearchMultiFuncCardForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SearchMultiFuncCard"));
    dialog->resize(553, 372);
    verticalLayout = new QVBoxLayout(dialog);
    addSendModeBox(dialog);

    settingWidget = FormParts::named<QWidget>(dialog, QStringLiteral("settingWidget"));
    settingLayout = new QVBoxLayout(settingWidget);
    // Zero margins keep the group box, or the send card panel the dialog adds later, in line with
    // the mode box above.
    settingLayout->setContentsMargins(0, 0, 0, 0);
    groupBox_networkSetting = FormParts::named<QGroupBox>(settingWidget, QStringLiteral("groupBox_networkSetting"));
    networkLayout = new QGridLayout(groupBox_networkSetting);
    // Both helpers use groupBox_networkSetting as parent, so they have to follow its creation.
    addNetworkWidget();
    addCardWidget();
    settingLayout->addWidget(groupBox_networkSetting);
    // Stretch 1 gives extra height to the setting area; the mode box and the OK line have none.
    verticalLayout->addWidget(settingWidget, 1);

    auto* okLine = new QHBoxLayout;
    okLine->addItem(searchSpacer());
    pBtn_searchOK = FormParts::named<QPushButton>(dialog, QStringLiteral("pBtn_searchOK"));
    okLine->addWidget(pBtn_searchOK);
    verticalLayout->addLayout(okLine);
    retranslateUi(dialog);
}

void SearchMultiFuncCardForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(searchText("SerachMultiFuncCard"));
    groupBox_sendMode->setTitle(searchText("Send Mode"));
    pRadioBtn_network->setText(searchText("Network"));
    pRadioBtn_sendCard->setText(searchText("Send Card"));
    pRadioBtn_serialPort->setText(searchText("Serial ports"));
    label_selectNet->setText(searchText("Select Network Devices: "));
    label_netState->setText(searchText("Network State:"));
    // Set before the width limit, which is taken from the size hint of this text: a hint of 70
    // gives a limit of 90, a hint of 120 gives 120.
    pBtn_searchFuncCard->setText(searchText("Search\nMultiFuncCard"));
    // At most 90 pixels wide, unless its text needs more.
    pBtn_searchFuncCard->setMaximumWidth(std::max(90, pBtn_searchFuncCard->sizeHint().width()));
    pBtn_searchOK->setText(searchText("OK"));
}

void SearchMultiFuncCardForm::addSendModeBox(QDialog* dialog)
{
    groupBox_sendMode = FormParts::named<QGroupBox>(dialog, QStringLiteral("groupBox_sendMode"));
    groupBox_sendMode->setMinimumHeight(50);
    groupBox_sendMode->setMaximumHeight(80);
    auto* line = new QHBoxLayout(groupBox_sendMode);
    // Radio buttons with the same parent exclude one another, so the three modes need no button
    // group.
    pRadioBtn_network = FormParts::named<QRadioButton>(groupBox_sendMode, QStringLiteral("pRadioBtn_network"));
    pRadioBtn_sendCard = FormParts::named<QRadioButton>(groupBox_sendMode, QStringLiteral("pRadioBtn_sendCard"));
    pRadioBtn_serialPort = FormParts::named<QRadioButton>(groupBox_sendMode, QStringLiteral("pRadioBtn_serialPort"));
    line->addWidget(pRadioBtn_network);
    line->addItem(searchSpacer());
    line->addWidget(pRadioBtn_sendCard);
    line->addItem(searchSpacer());
    line->addWidget(pRadioBtn_serialPort);
    verticalLayout->addWidget(groupBox_sendMode);
}

void SearchMultiFuncCardForm::addNetworkWidget()
{
    netStatus_widget = FormParts::named<QWidget>(groupBox_networkSetting, QStringLiteral("netStatus_widget"));
    auto* line = new QHBoxLayout(netStatus_widget);
    label_selectNet = searchLabel(netStatus_widget);
    line->addWidget(label_selectNet);
    comboBox_SelectNet = FormParts::named<QComboBox>(netStatus_widget, QStringLiteral("comboBox_SelectNet"));
    // The adapter list takes the spare width, while the labels around it stay near the size of
    // their texts.
    line->addWidget(comboBox_SelectNet, 1);
    label_netState = searchLabel(netStatus_widget);
    line->addWidget(label_netState);
    label_state = FormParts::named<QLabel>(netStatus_widget, QStringLiteral("label_state"));
    label_state->setMaximumSize(40, 20);
    line->addWidget(label_state);
}

void SearchMultiFuncCardForm::addCardWidget()
{
    funcCard_widget = FormParts::named<QWidget>(groupBox_networkSetting, QStringLiteral("funcCard_widget"));
    auto* line = new QHBoxLayout(funcCard_widget);
    tableWidget = FormParts::named<QTableWidget>(funcCard_widget, QStringLiteral("tableWidget"));
    pBtn_searchFuncCard = FormParts::button(funcCard_widget, QStringLiteral("pBtn_searchFuncCard"), 50, 90);
    // The table grows with the window and the button keeps to its limit.
    line->addWidget(tableWidget, 1);
    line->addWidget(pBtn_searchFuncCard);
}
