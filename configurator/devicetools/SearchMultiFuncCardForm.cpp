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

namespace {

QString searchText(const char* text)
{
    return QCoreApplication::translate("SearchMultiFuncCard", text);
}

QLabel* searchLabel(QWidget* parent, const char* text, int maximumWidth)
{
    auto* label = new QLabel(searchText(text), parent);
    label->setMaximumSize(maximumWidth, 20);
    return label;
}

QRadioButton* modeButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = FormParts::named<QRadioButton>(parent, QLatin1String(name));
    button->setText(searchText(text));
    return button;
}

QSpacerItem* searchSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void SearchMultiFuncCardForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SearchMultiFuncCard"));
    dialog->setWindowTitle(searchText("SerachMultiFuncCard"));
    dialog->resize(553, 372);
    verticalLayout = new QVBoxLayout(dialog);
    addSendModeBox(dialog);

    settingWidget = FormParts::named<QWidget>(dialog, QStringLiteral("settingWidget"));
    settingLayout = new QVBoxLayout(settingWidget);
    settingLayout->setContentsMargins(0, 0, 0, 0);
    groupBox_networkSetting = FormParts::named<QGroupBox>(settingWidget, QStringLiteral("groupBox_networkSetting"));
    groupBox_networkSetting->setTitle(searchText("Network Setting"));
    networkLayout = new QGridLayout(groupBox_networkSetting);
    addNetworkWidget();
    addCardWidget();
    settingLayout->addWidget(groupBox_networkSetting);
    verticalLayout->addWidget(settingWidget, 1);

    auto* okLine = new QHBoxLayout;
    okLine->addItem(searchSpacer());
    pBtn_searchOK = FormParts::named<QPushButton>(dialog, QStringLiteral("pBtn_searchOK"));
    pBtn_searchOK->setText(searchText("OK"));
    okLine->addWidget(pBtn_searchOK);
    verticalLayout->addLayout(okLine);
}

void SearchMultiFuncCardForm::addSendModeBox(QDialog* dialog)
{
    groupBox_sendMode = FormParts::named<QGroupBox>(dialog, QStringLiteral("groupBox_sendMode"));
    groupBox_sendMode->setTitle(searchText("Send Mode"));
    groupBox_sendMode->setMinimumHeight(50);
    groupBox_sendMode->setMaximumHeight(80);
    auto* line = new QHBoxLayout(groupBox_sendMode);
    pRadioBtn_network = modeButton(groupBox_sendMode, "pRadioBtn_network", "Network");
    pRadioBtn_sendCard = modeButton(groupBox_sendMode, "pRadioBtn_sendCard", "Send Card");
    pRadioBtn_serialPort = modeButton(groupBox_sendMode, "pRadioBtn_serialPort", "Serial ports");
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
    line->addWidget(searchLabel(netStatus_widget, "Select Network Devices: ", 150));
    comboBox_SelectNet = FormParts::named<QComboBox>(netStatus_widget, QStringLiteral("comboBox_SelectNet"));
    line->addWidget(comboBox_SelectNet, 1);
    line->addWidget(searchLabel(netStatus_widget, "Network State:", 150));
    label_state = FormParts::named<QLabel>(netStatus_widget, QStringLiteral("label_state"));
    label_state->setMaximumSize(40, 20);
    label_state->setText(searchText("OFF"));
    line->addWidget(label_state);
}

void SearchMultiFuncCardForm::addCardWidget()
{
    funcCard_widget = FormParts::named<QWidget>(groupBox_networkSetting, QStringLiteral("funcCard_widget"));
    auto* line = new QHBoxLayout(funcCard_widget);
    tableWidget = FormParts::named<QTableWidget>(funcCard_widget, QStringLiteral("tableWidget"));
    pBtn_searchFuncCard = FormParts::button(funcCard_widget, QStringLiteral("pBtn_searchFuncCard"), 50, 90);
    pBtn_searchFuncCard->setText(searchText("Search\nMultiFuncCard"));
    line->addWidget(tableWidget, 1);
    line->addWidget(pBtn_searchFuncCard);
}
