#pragma once

#include <QString>

#include <memory>

// The file that one screen's recordings to a path take. Two screens never share
// one: the first to record to a path takes the path itself; another takes the
// path with its screen number before the extension ("KV_P7_screen2.bp"), and a
// number taken as well gets a count after it ("KV_P7_screen2_2.bp").
//
// A name is held while its holders hold it: the screen's recorder until it records
// to another path, and each recording under the name until it is finished, so a
// recording finished late never replaces another screen's.
class RecordingName {
public:
    // The name for one screen's recordings to path, held by the pointer returned.
    static std::shared_ptr<const RecordingName> claim(const QString& path, int screenNumber);

    // The path asked for, as given.
    const QString& requested() const { return requested_; }
    // The file the recordings take.
    const QString& path() const { return path_; }

    RecordingName(QString requested, QString path) : requested_(std::move(requested)), path_(std::move(path)) {}

private:
    const QString requested_;
    const QString path_;
};
