/*
 * Shows the sending cards and the function cards behind them in two tables, and passes the two
 * search buttons on as signals. A click first empties the tables that the search makes out of date
 * and then emits; the rows come back later through addSendCardRow() and addFuncCardRow().
 */
#include "SendSettingDialog.h"

#include "CardTables.h"
#include "SendSettingDialogForm.h"

#include <QEvent>
#include <QPushButton>
#include <QTableWidget>

SendSettingDialog::SendSettingDialog(QWidget* parent)
    : QWidget(parent)
    , m_form(std::make_unique<SendSettingDialogForm>())
{
    m_form->setupUi(this);
    // The tables exist only after setupUi().
    CardTables::setUp(m_form->pTable_sendCard, sendCardTitles());
    CardTables::setUp(m_form->pTable_FuncCard, cardTitles());
    connect(m_form->pBtn_searchSendCard, &QPushButton::clicked, this, &SendSettingDialog::slotStartFindSendCard);
    connect(m_form->pBtn_searchFuncCard, &QPushButton::clicked, this, &SendSettingDialog::slotStartFindFuncCard);
}

SendSettingDialog::~SendSettingDialog() = default;

QStringList SendSettingDialog::sendCardTitles()
{
    return {tr("Location"), tr("Com"), tr("Width"), tr("Height"), tr("Reslution"), tr("Version")};
}

QStringList SendSettingDialog::cardTitles()
{
    return {tr("No."), tr("SendNum"), tr("Port"), tr("Mac Address"), tr("Version")};
}

// Kept with its search window from one opening to the next: a new language renews its texts.
void SendSettingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        CardTables::setTitles(m_form->pTable_sendCard, sendCardTitles());
        CardTables::setTitles(m_form->pTable_FuncCard, cardTitles());
    }
    QWidget::changeEvent(event);
}

void SendSettingDialog::addSendCardRow(const QStringList& row)
{
    CardTables::appendRow(m_form->pTable_sendCard, row);
}

void SendSettingDialog::addFuncCardRow(const QStringList& row)
{
    // Drops entry 0 and numbers the row by its place: with two rows on show, {"7", "1", "2", mac,
    // version} becomes {"3", "1", "2", mac, version}.
    QStringList shown = row.mid(1);
    shown.prepend(QString::number(m_form->pTable_FuncCard->rowCount() + 1));
    CardTables::appendRow(m_form->pTable_FuncCard, shown);
}

void SendSettingDialog::clearSendCardTable()
{
    CardTables::clear(m_form->pTable_sendCard);
}

void SendSettingDialog::clearFuncCardTable()
{
    CardTables::clear(m_form->pTable_FuncCard);
}

void SendSettingDialog::slotStartFindSendCard()
{
    clearSendCardTable();
    // Function cards are listed by their sending card, so they go with it; a search for function
    // cards alone leaves the sending cards.
    clearFuncCardTable();
    emit signalStartFindSendCard();
}

void SendSettingDialog::slotStartFindFuncCard()
{
    clearFuncCardTable();
    emit signalStartFindFuncCard();
}

#include "moc_SendSettingDialog.cpp"
