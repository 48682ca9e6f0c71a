#include "video/SoundDevices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>

namespace {

class SoundDevicesTest : public ::testing::Test {
protected:
    void writeCards(const QByteArray& text)
    {
        QFile file(places.cardList);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir dir;
    SoundDevices::Places places{dir.filePath("cards"), dir.filePath("runtime"), {}};
};

// As the kernel lists them: a card is a sound device, the list of none or no list
// is none; a PulseAudio server listening in the runtime folder, or one named, is one.
TEST_F(SoundDevicesTest, ACardOrASoundServerIsADeviceNothingElseIs)
{
    EXPECT_FALSE(SoundDevices::anyPresent(places)) << "no card list";
    writeCards("--- no soundcards ---\n");
    EXPECT_FALSE(SoundDevices::anyPresent(places));
    writeCards(" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
               "                      HDA Intel PCH at 0xf7f10000 irq 33\n");
    EXPECT_TRUE(SoundDevices::anyPresent(places));

    writeCards("--- no soundcards ---\n");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("runtime/pulse")));
    QLocalServer pulse;
    ASSERT_TRUE(pulse.listen(dir.filePath("runtime/pulse/native")));
    EXPECT_TRUE(SoundDevices::anyPresent(places));
    pulse.close();
    EXPECT_FALSE(SoundDevices::anyPresent(places));

    places.pulseServer = "tcp:sound.example:4713";
    EXPECT_TRUE(SoundDevices::anyPresent(places));
}

} // namespace
