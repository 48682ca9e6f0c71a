#pragma once

#include <QStringList>

#include <cstdint>

class QComboBox;

// What the read-back and send selections share: the receiving-card numbers as the
// operator sees them, 1-based, and how a record's 0-based card is found among them.
namespace CardChoiceLists {

constexpr uint8_t kEvery = 255;

// "1" to "256".
QStringList receivingCardNumbers();
// The item showing receivingCard + 1; 0 for every card (255) or when none shows it.
int receivingCardItem(const QComboBox& list, uint8_t receivingCard);

} // namespace CardChoiceLists
