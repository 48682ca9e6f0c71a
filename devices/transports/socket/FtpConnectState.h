#pragma once

#include <QString>

// The state of the link's FTP upload to a player box: connected 1 while a job
// runs or after it ended well; uploading 1 while files go out, 2 once all have
// arrived; error nonzero (the client's error code) when the job failed, and then
// uploading is never 2, with reason telling why in words. All zero before the
// first job and after an abort.
struct FtpConnectState {
    static constexpr int kConnected = 1;
    static constexpr int kUploading = 1;
    static constexpr int kArrived = 2;

    int connected = 0;
    int uploading = 0;
    int error = 0;
    QString reason;
};
