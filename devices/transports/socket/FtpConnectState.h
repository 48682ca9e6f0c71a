#pragma once

// The state of an FTP upload to a player box. The link uploads nothing, so
// every field stays zero.
struct FtpConnectState {
    int connected = 0;
    int uploading = 0;
    int error = 0;
};
