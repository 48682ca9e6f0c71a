#pragma once

#include <QImage>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// Keeps a picture file up to date beside a frame loop that must not wait for the
// disk: post hands the latest picture to a thread of its own, which writes it as a
// PNG through a temporary file and a rename. A picture posted while another waits
// replaces it, so only the latest one is written.
class BoardPictureWriter {
public:
    explicit BoardPictureWriter(const QString& path);
    // Drops what waits, lets a write under way finish, and ends the thread; the file stays.
    ~BoardPictureWriter();

    BoardPictureWriter(const BoardPictureWriter&) = delete;
    BoardPictureWriter& operator=(const BoardPictureWriter&) = delete;

    // Any thread: the picture to write next, in place of one still waiting.
    void post(QImage picture);
    // Returns once the latest posted picture is on disk (or its write failed).
    void flush();
    // Drops what waits, waits for a write under way, then deletes the file.
    void discardAndRemove();

    const QString& path() const { return path_; }

private:
    void run();
    void write(const QImage& picture) const;

    const QString path_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    QImage waiting_;
    bool writing_ = false;
    bool quit_ = false;
    std::thread thread_;
};
