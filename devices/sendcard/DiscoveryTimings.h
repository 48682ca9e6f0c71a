#pragma once

// How long the sending-card manager waits in its searches and link test, in
// milliseconds. The defaults are the cards' own timing; tests shorten them.
struct DiscoveryTimings {
    int stopCheckMs = 1000;     // from a stop or apply to the check of its acknowledgements
    int linkTestReportMs = 500; // from the last frame of a counted link test to its result
};
