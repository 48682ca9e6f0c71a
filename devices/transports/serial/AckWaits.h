#pragma once

// How long the serial port waits for a card's acknowledgement after each write,
// in milliseconds. The defaults are the cards' own timing; tests lengthen them
// so that a loaded machine still answers in time.
struct AckWaits {
    int searchMs = 3 * 30;         // the search: one write, answered at once or not at all
    int commandMs = 5 * 100;       // any other command, after each of up to three writes
    int multiFunctionMs = 3 * 200; // a multi-function card, after each of up to three writes
};
