#pragma once

#include "MediaTool.h"

#include <QFile>
#include <QString>

// The clips the video tests play, made once per test binary by ffmpeg: small,
// short, and with a key frame every 0.2 s so seeking lands where it is asked to.
struct VideoClips {
    QString red;       // 2 s, red, 320 x 240
    QString split;     // 2 s, left half blue, right half red, 320 x 240
    QString pattern;   // 4 s test pattern, 25 fps, 160 x 120
    QString truncated; // the first half of the pattern's bytes (its index is in front)

    explicit VideoClips(const QString& folder)
        : red(folder + "/red.mp4"), split(folder + "/split.mp4"), pattern(folder + "/pattern.mp4"),
          truncated(folder + "/truncated.mp4")
    {
    }

    bool make() const
    {
        const QStringList encode{"-c:v", "libx264", "-preset", "ultrafast", "-g", "5", "-pix_fmt", "yuv420p", "-movflags", "+faststart"};
        return runFfmpeg(QStringList{"-f", "lavfi", "-i", "color=c=red:s=320x240:r=25:d=2"} + encode + QStringList{red})
            && runFfmpeg(QStringList{"-f", "lavfi", "-i", "color=c=red:s=320x240:r=25:d=2,drawbox=x=0:y=0:w=160:h=240:color=blue:t=fill"}
                         + encode + QStringList{split})
            && runFfmpeg(QStringList{"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=4"} + encode + QStringList{pattern})
            && truncate();
    }

private:
    bool truncate() const
    {
        QFile whole(pattern);
        QFile cut(truncated);
        if (!whole.open(QIODevice::ReadOnly) || !cut.open(QIODevice::WriteOnly))
            return false;
        const QByteArray bytes = whole.readAll();
        return cut.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2;
    }
};
