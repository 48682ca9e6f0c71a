#pragma once

#include "RecvCardPosInoListInSend.h"

#include <QList>

#include <array>
#include <cstdint>

// Where each receiving card of a connection list sits: entry k of the start table
// is the top-left pixel of the k-th card (counted across all ports in list order),
// entry k of the end table its bottom-right pixel. The entries past the last card
// take the largest card size, or a 128 x 128 default when a list gives no size.
// The tables hold 256 cards; a longer list is refused and leaves them as they were.
struct UnitBoxPositionTables {
    static constexpr int kEntries = 256;

    struct Corner {
        uint16_t x = 0;
        uint16_t y = 0;
        bool operator==(const Corner& other) const { return x == other.x && y == other.y; }
    };

    // The area that entries 0 .. cards - 1 cover, starting from entry 0 (also when
    // cards is 0), and the widest of them (end x - start x + 1; 0 without cards).
    struct Bounds {
        int minX, minY, maxX, maxY;
        int widest;
    };

    std::array<Corner, kEntries> unitBoxStartTable{};
    std::array<Corner, kEntries> unitBoxEndTable{};

    static int cardCount(const QList<RecvCardPosInoListInSend>& list);
    // False, tables unchanged, when the list has more cards than the tables hold.
    bool rebuild(const QList<RecvCardPosInoListInSend>& list);
    // The list's cards into entries 0 .. T - 1, the other entries as they were;
    // T, or -1 (tables unchanged) when the list has more cards than the tables hold.
    int writeCards(const QList<RecvCardPosInoListInSend>& list);
    // Entries from cards on get the largest size of entries 0 .. cards - 1; all
    // entries get the default when those give no size.
    void fillBeyond(int cards);
    Bounds bounds(int cards) const;
};
