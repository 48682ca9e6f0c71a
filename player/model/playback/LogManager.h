#pragma once

#include "records/LOG_RECORD.h"
#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ArchiveXML;
class DisplayDevice;
class IClock;
class Material;

// Writes the play records of every material of every screen into XML log files
// ("REC_<local time>.log") in the log folder, every 5000 ms while play logging is
// on, and drops them from the materials. A file is appended to until it has
// reached the size limit (5 MB), also within one pass: a pass with more records
// than the file takes writes them in parts, each to fit what the file has left (by
// what a record took so far), and goes on in a new file. A pass with no records
// leaves a file made already as it is.
//
// Nothing is lost on the way: records of a material that leaves the tree before a
// pass are kept here for it, records of a pass that could not be written wait for
// the next, and a log file that no longer parses is left as it is for a new one.
// The host is told of the first failed pass of a row, so that a full disk is said
// once, and again only after a pass has written.
class LogManager final : public LedBase<LogManager> {
public:
    static constexpr int PassPeriodMs = 5000;
    static constexpr int64_t DefaultFileLimit = 5242880;

    // screens: the owning screen manager's list, walked on each pass.
    explicit LogManager(ElementManager<DisplayDevice>& screens, int64_t fileLimit = DefaultFileLimit);
    // Embedded in its screen manager, which keeps a reference on it.
    ~LogManager() override;

    int start() override;
    int work() override;
    void stop() override;

    // The clock that names new files; the system clock without one.
    void setClock(const IClock* clock) { clock_ = clock; }
    // One write pass over the pending records.
    void writePending();
    const QString& currentPath() const { return path_; }

    // The folder of the setting "mplayerlogpath" (a default under the data folder
    // when empty, or when the folder belongs to another user), with a trailing separator.
    static QString logFolder(const QString& setting);
    // Keeps the pending records of a material that leaves the tree for the next pass.
    static void keepUnwritten(Material& material);

private:
    std::vector<LOG_RECORD> takePending();
    bool openLog(int& mode);
    size_t writePart(std::vector<LOG_RECORD>& records, size_t from);
    void tellFailure();
    QString newFilePath() const;
    void writeLogInfo();

    ElementManager<DisplayDevice>& screens_;
    const int64_t fileLimit_;
    const IClock* clock_ = nullptr;
    QString path_;
    std::unique_ptr<ArchiveXML> archive_;
    // The last pass failed and the host was told.
    bool failureSaid_ = false;
    // What a record took in the file, as last written; 0 before the first.
    qint64 bytesPerRecord_ = 0;
    // A part of a pass before it is known what a record takes.
    static constexpr size_t kFirstPartRecords = 16;
    static constexpr size_t kNotWritten = SIZE_MAX;
};
