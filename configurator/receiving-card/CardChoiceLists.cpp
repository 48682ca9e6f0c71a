/*
 * Fills card lists and converts between their items and the card numbers or addresses a record
 * holds.
 */
#include "CardChoiceLists.h"

#include <QComboBox>

namespace CardChoiceLists {

QStringList receivingCardNumbers()
{
    constexpr int kReceivingCards = 256;
    QStringList numbers;
    for (int number = 1; number <= kReceivingCards; ++number)
        numbers << QString::number(number);
    return numbers;
}

int receivingCardItem(const QComboBox& list, uint8_t receivingCard)
{
    if (receivingCard == kEvery)
        return 0;
    // Card 4 is looked up as "5"; a failed search gives -1, which is raised to item 0.
    return qMax(0, list.findText(QString::number(receivingCard + 1)));
}

void addSendCards(QComboBox& list, const QStringList& addresses)
{
    for (const QString& address : addresses)
        list.addItem(address, address.toInt());
}

int sendCardItem(const QComboBox& list, uint8_t address, int fallback)
{
    const int item = list.findData(int(address));
    return item < 0 ? fallback : item;
}

uint8_t chosenSendCard(const QComboBox& list)
{
    bool isAddress = false;
    const int address = list.currentData().toInt(&isAddress);
    // The flag separates a real address 0 from an item that carries no address.
    return isAddress ? uint8_t(address) : kEvery;
}

} // namespace CardChoiceLists
