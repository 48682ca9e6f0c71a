#pragma once

#include <QStringList>

#include <cstdint>

class QComboBox;

// What the read-back and send selections share: the receiving-card numbers as the
// operator sees them, 1-based, and how a record's 0-based card is found among them;
// the sending cards by their addresses, which is what a record holds of them (the
// frames are addressed with it), never their place in the list.
namespace CardChoiceLists {

constexpr uint8_t kEvery = 255;

// "1" to "256".
QStringList receivingCardNumbers();
// The item showing receivingCard + 1; 0 for every card (255) or when none shows it.
int receivingCardItem(const QComboBox& list, uint8_t receivingCard);

// Adds one item per sending card, its address (decimal text) shown and kept.
void addSendCards(QComboBox& list, const QStringList& addresses);
// The item of the card at address, or fallback when none is listed at it.
int sendCardItem(const QComboBox& list, uint8_t address, int fallback);
// The address kept with the current item; every card (255) for an item without one.
uint8_t chosenSendCard(const QComboBox& list);

} // namespace CardChoiceLists
