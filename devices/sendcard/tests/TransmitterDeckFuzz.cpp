#include "TransmitterDeckFuzz.h"

#include "TransmitterDeck.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// The manager arms timers, which need the application object.
void ensureDeckApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_transmitterdeck";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

} // namespace

void fuzzTransmitterDeckReplies(const uint8_t* data, size_t size)
{
    ensureDeckApplication();
    TransmitterDeck deck;
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t length = std::min<size_t>(size_t(data[at] | data[at + 1] << 8), size - at - 2);
        at += 2;
        // A copy of its own, so that reading past the answer shows.
        std::vector<unsigned char> frame(data + at, data + at + length);
        deck.readMyCom(frame.data(), int(frame.size()));
        at += length;
    }
}
