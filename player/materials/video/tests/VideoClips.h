#pragma once

#include "MediaTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The clips the video tests play, each made by ffmpeg the first time a test asks
// for it: small, short, with a key frame every 0.2 s so seeking lands where asked,
// and with the index in front so a cut copy still plays.
class VideoClips {
public:
    explicit VideoClips(const QString& folder) : folder_(folder) {}

    // 2 s, red, 320 x 240.
    QString red() const { return make("red.mp4", "color=c=red:s=320x240:r=25:d=2"); }
    // 2 s, left half blue, right half red, 320 x 240.
    QString split() const
    {
        return make("split.mp4", "color=c=red:s=320x240:r=25:d=2,drawbox=x=0:y=0:w=160:h=240:color=blue:t=fill");
    }
    // 4 s test pattern, 25 fps, 160 x 120.
    QString pattern() const { return make("pattern.mp4", "testsrc=s=160x120:r=25:d=4"); }
    // 2 s, red, 160 x 120, with a tone.
    QString redWithSound() const
    {
        const QString path = folder_ + "/red-sound.mp4";
        if (QFileInfo::exists(path))
            return path;
        const bool made = runFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=160x120:r=25:d=2", "-f", "lavfi", "-i",
                                     "sine=frequency=440:duration=2", "-c:v", "libx264", "-preset", "ultrafast",
                                     "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
        return made ? path : QString();
    }
    // The first half of the pattern's bytes; empty when it could not be made.
    QString truncated() const
    {
        const QString path = folder_ + "/truncated.mp4";
        QFile whole(pattern());
        QFile cut(path);
        if (QFileInfo::exists(path) || !whole.open(QIODevice::ReadOnly) || !cut.open(QIODevice::WriteOnly))
            return path;
        const QByteArray bytes = whole.readAll();
        return cut.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2 ? path : QString();
    }

private:
    QString make(const QString& name, const QString& source) const
    {
        const QString path = folder_ + "/" + name;
        if (QFileInfo::exists(path))
            return path;
        const bool made = runFfmpeg({"-f", "lavfi", "-i", source, "-c:v", "libx264", "-preset", "ultrafast", "-g", "5",
                                     "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
        return made ? path : QString();
    }

    QString folder_;
};

// Tests that share one folder of clips, made once for the whole suite.
class VideoClipSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        clips = std::make_unique<VideoClips>(folder->path());
    }
    static void TearDownTestSuite()
    {
        clips.reset();
        folder.reset();
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::unique_ptr<VideoClips> clips;
};
