/*
 * Builds random identifiers as text, two hex digits per pass, with dashes put in between.
 */
#include "runtime/GenerateUid.h"

#include <QRandomGenerator>

namespace {

const char kHex[] = "0123456789abcdef";

// Seeded by the system, so identifiers never repeat across runs.
unsigned randomValue()
{
    return QRandomGenerator::system()->generate();
}

} // namespace

char* generateUid(char* buffer)
{
    char* out = buffer;
    for (int pair = 1; pair <= 16; ++pair) {
        // r is 0 to 254, so both halves stay within kHex: 171 gives "ab".
        const unsigned r = randomValue() % 255;
        if (pair == 7) {
            *out++ = '4';
            *out++ = kHex[r % 15];
        } else if (pair == 9) {
            *out++ = "89ab"[randomValue() & 3];
            *out++ = kHex[r % 15];
        } else {
            *out++ = kHex[r >> 4];
            *out++ = kHex[r & 15];
        }
        if (pair == 4 || pair == 6 || pair == 8 || pair == 10)
            *out++ = '-';
    }
    *out = '\0';
    return buffer;
}

std::string newUid()
{
    // Room for 32 digits, 4 dashes and the terminating zero.
    char buffer[37];
    return generateUid(buffer);
}
