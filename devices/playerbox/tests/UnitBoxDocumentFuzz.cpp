/*
 * Runs arbitrary bytes through the unit-box reader; input it refuses ends there, and what it
 * accepts goes on to the writer.
 */
#include "UnitBoxDocumentFuzz.h"

#include "PlayerBoxUnitBoxDocument.h"

#include <QBuffer>

void fuzzUnitBoxDocument(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    PlayerBoxUnitBoxDocument::Content content;
    QString error;
    if (!PlayerBoxUnitBoxDocument::read(in, content, error))
        return;
    // Pointers into content.cards, which stays alive and unchanged until write returns.
    QList<const UnitBoxPara*> cards;
    for (const UnitBoxPara& card : content.cards)
        cards << &card;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PlayerBoxUnitBoxDocument::write(out, content.advance, &cards, PlayerBoxUnitBoxDocument::WithCpuid);
}
