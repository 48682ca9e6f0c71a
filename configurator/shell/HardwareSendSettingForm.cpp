/*
 * Builds the widgets of the sending-card search window in code and gives them their texts. setupUi
 * creates the two areas one above the other, stores each widget in the struct's pointers and ends
 * with retranslateUi. That method uses those pointers unchecked, so it needs setupUi to have run,
 * but it can then be called again on its own whenever the language changes.
 */
#include "HardwareSendSettingForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A free function has no tr() of its own, so the translation context is named by hand. Where the
// translation has no entry under this context, translate() returns the source text unchanged.
QString sendSettingText(const char* text)
{
    return QCoreApplication::translate("HardwareSendSettingDialog", text);
}

QTableWidget* readOnlyTable(QWidget* parent, const char* name, int columns)
{
    auto* table = FormParts::named<QTableWidget>(parent, QLatin1String(name));
    table->setColumnCount(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

// The column count must be set before this runs, as the table takes header items only for columns
// it has. A repeated call replaces the old items, which the table deletes.
void setHeaders(QTableWidget* table, const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(texts[column]));
}

// The caller must hand the spacer to a layout, which then owns it.
QSpacerItem* verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

void HardwareSendSettingForm::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("HardwareSendSettingDialog"));
    window->resize(778, 430);
    mainLayout = new QVBoxLayout(window);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    widget_sendCard = FormParts::named<QWidget>(window, QStringLiteral("widget_sendCard"));
    gridLayout_2 = new QGridLayout(widget_sendCard);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    sendCardtableWidget = readOnlyTable(widget_sendCard, "sendCardtableWidget", 6);
    sendCardtableWidget->setFixedSize(550, 400);
    // The table spans three rows; the spacers in rows 0 and 2 share the spare height equally and
    // so keep the button in row 1 centred beside it.
    gridLayout_2->addWidget(sendCardtableWidget, 0, 0, 3, 1);
    gridLayout_2->addItem(verticalSpacer(), 0, 1);
    btnFindSending = FormParts::button(widget_sendCard, QStringLiteral("btnFindSending"), 50);
    gridLayout_2->addWidget(btnFindSending, 1, 1);
    gridLayout_2->addItem(verticalSpacer(), 2, 1);
    mainLayout->addWidget(widget_sendCard);

    widget_recvCard = FormParts::named<QWidget>(window, QStringLiteral("widget_recvCard"));
    gridLayout_3 = new QGridLayout(widget_recvCard);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    recvCardtableWidget = readOnlyTable(widget_recvCard, "recvCardtableWidget", 4);
    recvCardtableWidget->hide();
    // Spanning four rows lets Find sit in row 1 and DisplayAll in row 3 next to the same table.
    gridLayout_3->addWidget(recvCardtableWidget, 0, 0, 4, 1);
    btnFindScan = FormParts::button(widget_recvCard, QStringLiteral("btnFindScan"), 50);
    btnFindScan->hide();
    gridLayout_3->addWidget(btnFindScan, 1, 1);
    btnDisplayAll = FormParts::button(widget_recvCard, QStringLiteral("btnDisplayAll"), 30);
    btnDisplayAll->hide();
    gridLayout_3->addWidget(btnDisplayAll, 3, 1);
    mainLayout->addWidget(widget_recvCard);
    retranslateUi(window);
}

void HardwareSendSettingForm::retranslateUi(QWidget* window)
{
    window->setWindowTitle(sendSettingText("Form"));
    setHeaders(sendCardtableWidget,
               {sendSettingText("Location"), sendSettingText("Com"), sendSettingText("Width"),
                sendSettingText("Height"), sendSettingText("Reslution"), sendSettingText("Version")});
    setHeaders(recvCardtableWidget,
               {sendSettingText("Sending#"), sendSettingText("Port"), sendSettingText("Count"), sendSettingText("Sum")});
    btnFindSending->setText(sendSettingText("Find\nSendingCard"));
    btnFindScan->setText(sendSettingText("Find\nScanCard"));
    btnDisplayAll->setText(sendSettingText("DisplayAll"));
}
