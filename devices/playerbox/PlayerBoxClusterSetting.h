#pragma once

// Which setting of a player box a settings frame (0xF1) carries, in its first payload byte.
// The fixed type lets a caller pass a value not listed here; it goes out with no fields.
enum PlayerBoxClusterSetting : int {
    ClusterScreenName = 0,
    ClusterNames = 1,        // player and screen names
    ClusterAddresses = 2,    // address, broadcast, mask and identifier
    ClusterPassword = 3,
    ClusterNoData = 4,
    ClusterFtpState = 5,     // the state of a file transfer
    ClusterAddresses2 = 6,   // the second address set and identifier
    ClusterWireless = 7      // the wireless network settings
};
