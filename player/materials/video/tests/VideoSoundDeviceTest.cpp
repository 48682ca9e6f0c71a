// A process of its own: whether an audio output could be opened is the process's
// to know, and no earlier test may have found out.
#include "MessageLog.h"
#include "StandardErrorCapture.h"
#include "VideoMaterialFixture.h"
#include "video/SoundDevices.h"
#include "video/VlcLog.h"

namespace {

// On a machine without a sound card or sound server, as the tests' machines are, a
// video with sound has libvlc try no audio output at all: the sound library of the
// cards writes none of its lines to standard error, and the log says it once.
TEST_F(VideoMaterial, OnAMachineWithoutASoundDeviceNoSoundLibraryLineReachesStandardError)
{
    if (SoundDevices::anyPresent())
        GTEST_SKIP() << "this machine has a sound device";
    ASSERT_FALSE(VlcLog::noAudioOutput()) << "an earlier test found no audio output";
    VideoVlc::setAudioOutput("any");
    MessageLog log;
    StandardErrorCapture standardError;
    play(clips->redWithSound());
    ASSERT_TRUE(sink.waitUntil([&] { return isNear(sink.pixel(50, 50), kRed); }));
    ASSERT_TRUE(sink.waitUntil([&] { return windowMovedOn(); }));
    const QString written = standardError.text();
    EXPECT_FALSE(written.contains(QStringLiteral("ALSA lib"))) << written.toStdString();
    EXPECT_EQ(log.lines().filter(QStringLiteral("No audio output can be opened")).size(), 1);
    VideoVlc::setAudioOutput("adummy");
}

} // namespace
