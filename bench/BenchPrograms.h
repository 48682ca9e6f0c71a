#pragma once

#include "FrameIndexBand.h"
#include "MediaTool.h"
#include "SavedSession.h"

#include <QDir>
#include <QString>

// The programs the frame road is measured with, at any size: "mix", a full-screen
// picture with a scrolling single-line text and a clock over it, and "video", a
// full-screen video of 25 frames a second.
namespace BenchPrograms {

constexpr int kVideoFramesPerSecond = 25;

inline bool isKnown(const QString& program)
{
    return program == QLatin1String("mix") || program == QLatin1String("video");
}

// A clip of distinct frames (ffmpeg's testsrc2, H.264) in folder, each carrying its
// index (FrameIndexBand); empty when ffmpeg could not make it.
inline QString makeClip(const QDir& folder, const QSize& size, int seconds)
{
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    const QString source = QStringLiteral("testsrc2=s=%1x%2:r=%3:d=%4")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(kVideoFramesPerSecond)
                               .arg(seconds);
    const bool made = runFfmpeg(FrameIndexBand::ffmpegArguments(source, size, kVideoFramesPerSecond, seconds)
                                + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
    return made ? path : QString();
}

// The one screen at the container's corner that plays the program; clip is the video's file.
inline SavedSession::Screen screenFor(const QString& program, const QSize& size, const QString& clip)
{
    SavedSession::Screen screen{QPoint(0, 0), size, QRect(), QRect(), QRect()};
    if (program == QLatin1String("video")) {
        screen.videoWindow = QRect(QPoint(0, 0), size);
        screen.videoFile = clip;
        return screen;
    }
    screen.pictureWindow = QRect(QPoint(0, 0), size);
    screen.textWindow = QRect(0, size.height() * 3 / 4, size.width(), size.height() / 8);
    screen.clockWindow = QRect(size.width() * 3 / 4, 0, size.width() / 4, size.height() / 4);
    return screen;
}

} // namespace BenchPrograms
