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
    return qMax(0, list.findText(QString::number(receivingCard + 1)));
}

} // namespace CardChoiceLists
