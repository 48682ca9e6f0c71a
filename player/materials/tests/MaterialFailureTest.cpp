// Every kind of material whose file fails, in each way a file fails, in a program of
// two acts: the program goes on to its next act, the play log holds failures and no
// success, and a material that cannot play is not started again at once.
#include "GifFiles.h"
#include "KVPicture.h"
#include "MessageLog.h"
#include "PictureLoad.h"
#include "VideoClips.h"
#include "WaitUntil.h"
#include "gif/GifPlay.h"
#include "playback/tests/PlaybackFixture.h"
#include "table/TablePicture.h"
#include "video/VideoVlc.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <optional>
#include <thread>

namespace {

enum class Kind { Picture, Gif, Video, RichText, Word, Sheet, Slides, Table };
enum class Breakage {
    MissingAtStart,
    RemovedWhilePlaying,
    AFolderInItsPlace,
    Garbage,
    CutShort,
    // A GIF of four frames cut off inside its first, or its third frame.
    FirstFrameCut,
    ThirdFrameCut
};

const char* const kKindNames[] = {"Picture", "Gif", "Video", "RichTextPages", "WordPages", "SheetPages", "Slides", "TablePages"};
const char* const kBreakageNames[] = {"MissingAtStart", "RemovedWhilePlaying", "AFolderInItsPlace", "Garbage",
                                      "CutShort",       "FirstFrameCut",       "ThirdFrameCut"};

const char* nameOf(Kind kind)
{
    return kKindNames[int(kind)];
}

const char* nameOf(Breakage breakage)
{
    return kBreakageNames[int(breakage)];
}

// The page kinds' type numbers.
int pageType(Kind kind)
{
    switch (kind) {
    case Kind::RichText:
        return 13;
    case Kind::Word:
        return 16;
    case Kind::Sheet:
        return 17;
    case Kind::Slides:
        return 18;
    default:
        return 23;
    }
}

constexpr int kShowMs = 2000;
// Large enough that a cut inside a frame leaves part of its picture in the file.
constexpr int kGifSize = 64;
constexpr int kGifFrameMs = 100;
constexpr int64_t kNoClockLimitMs = INT64_MAX / 2;

// How long a failed play of the kind keeps its window: a GIF cut in its third
// frame plays its first two.
int64_t periodMs(Kind kind, Breakage breakage)
{
    if (breakage == Breakage::ThirdFrameCut)
        return 2 * kGifFrameMs;
    return kind == Kind::Gif || kind == Kind::Video ? Material::kUnknownPlayPeriodMs : kShowMs;
}

class MaterialFailure : public PlaybackFixture, public ::testing::WithParamInterface<std::tuple<Kind, Breakage>> {
protected:
    MaterialFailure() : PlaybackFixture({200, 100}), clips(dir.path())
    {
        VideoVlc::setAudioOutput("adummy");
        root.config().mEnblelayerlog = true;
        attach();
    }

    // A file the kind plays.
    QString goodFile(Kind kind)
    {
        switch (kind) {
        case Kind::Gif: {
            const QString path = dir.filePath("moving.gif");
            EXPECT_TRUE(makeSolidGif(path, {kRed, kBlue, kRed, kBlue}, kGifSize));
            return path;
        }
        case Kind::Video:
            return clips.red();
        default:
            return pictureFile("page.png", kRed, 100, 100);
        }
    }

    Material* addMaterial(ActContent* window, Kind kind, const QString& path)
    {
        Material* material = nullptr;
        if (kind == Kind::Picture) {
            auto* picture = new KVPicture();
            picture->setFilePath(path);
            picture->data().MidAnimationTime = kShowMs;
            material = picture;
        } else if (kind == Kind::Gif) {
            auto* gif = new GifPlay();
            gif->setFilePath(path);
            material = gif;
        } else if (kind == Kind::Video) {
            auto* video = new VideoVlc();
            video->setFilePath(path);
            material = video;
        } else {
            auto* pages = new TablePicture();
            pages->data().itemtype = pageType(kind);
            pages->data().MidAnimationTime = kShowMs;
            pages->data().LeaveAnimationType = 40; // a fade out: it must not wait for a picture never shown
            pages->data().imgList = {path.toStdString()};
            material = pages;
        }
        material->data().name = nameOf(kind);
        window->addMaterial(material);
        return material;
    }

    static void breakFile(const QString& path, Breakage breakage)
    {
        QFile file(path);
        switch (breakage) {
        case Breakage::MissingAtStart:
        case Breakage::RemovedWhilePlaying:
            ASSERT_TRUE(file.remove());
            return;
        case Breakage::AFolderInItsPlace:
            ASSERT_TRUE(file.remove());
            ASSERT_TRUE(QDir().mkdir(path));
            return;
        case Breakage::Garbage: {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray noise(4096, '\0');
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919 + 13) & 0xFF);
            file.write(noise);
            return;
        }
        case Breakage::CutShort:
            ASSERT_TRUE(file.resize(64));
            return;
        case Breakage::FirstFrameCut:
            ASSERT_TRUE(cutGifInFrame(path, 0));
            return;
        case Breakage::ThirdFrameCut:
            ASSERT_TRUE(cutGifInFrame(path, 2));
            return;
        }
    }

    // Steps the manual clock (videos decode in real time meanwhile) until the
    // condition holds; false after limitMs of the clock or the hang deadline. With
    // a failing material, the clock counts only from the moment it has failed: libvlc
    // gives up on a broken file from its own threads, in real time, however far the
    // clock has run meanwhile.
    template <typename Condition>
    bool runUntil(Condition condition, int64_t limitMs, const Material* failing = nullptr)
    {
        std::optional<int64_t> end;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
        while (!condition()) {
            if (!end && (!failing || failing->failed()))
                end = clock.tickMs() + limitMs;
            if ((end && clock.tickMs() > *end) || std::chrono::steady_clock::now() > deadline)
                return false;
            engine.advance(10);
            if (!PictureLoad::waitForAll(hangDeadlineMs()))
                return false;
            engine.runPending();
            // libvlc's threads get their turn on a busy machine too.
            if (std::get<0>(GetParam()) == Kind::Video)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    VideoClips clips;
};

TEST_P(MaterialFailure, TheNextActPlaysAndThePlayLogHoldsFailuresOnly)
{
    const auto [kind, breakage] = GetParam();
    MessageLog log;
    const QString path = goodFile(kind);
    ASSERT_FALSE(path.isEmpty());
    if (breakage != Breakage::RemovedWhilePlaying) {
        ASSERT_NO_FATAL_FAILURE(breakFile(path, breakage));
    }

    Act* first = addAct(false);
    Material* material = addMaterial(addWindow(first, {0, 0, 100, 100}), kind, path);
    Act* second = addAct(false);
    addSolid(addWindow(second, {0, 0, 100, 100}), kGreen, kShowMs);
    ASSERT_EQ(screen->play(first), 0);
    // A failed play keeps its window at most for its play period, or 10 s when the kind cannot tell it.
    const int64_t actLimitMs = 4 * Material::kUnknownPlayPeriodMs;

    if (breakage == Breakage::RemovedWhilePlaying) {
        // A video plays in real time, however fast the clock goes meanwhile.
        ASSERT_TRUE(runUntil([&] { return screen->currentAct() == second; }, kNoClockLimitMs)) << "it plays at first";
        const std::vector<PlayLog> played = material->takePlayLogs();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_FALSE(played[0].failed);
        ASSERT_NO_FATAL_FAILURE(breakFile(path, breakage));
        ASSERT_TRUE(runUntil([&] { return screen->currentAct() == first; }, actLimitMs));
    }
    ASSERT_TRUE(runUntil([&] { return screen->currentAct() == second; }, actLimitMs, material)) << "the next act plays";
    EXPECT_TRUE(runUntil([&] { return !sink.last().isNull() && sink.pixel(50, 50) == kGreen; }, kShowMs));

    // Both acts take turns for half a minute: each failed play is one failure of the
    // log, and keeps its window for its play period, as a play would.
    const int64_t from = clock.tickMs();
    ASSERT_FALSE(runUntil([] { return false; }, 30000));
    const int64_t elapsedMs = clock.tickMs() - from;
    const std::vector<PlayLog> plays = material->takePlayLogs();
    ASSERT_FALSE(plays.empty());
    for (const PlayLog& play : plays) {
        EXPECT_TRUE(play.failed);
        // Each keeps its window for its period, in the log's whole seconds.
        EXPECT_GE(play.endTime - play.startTime, periodMs(kind, breakage) / 1000 - 1);
    }
    EXPECT_LE(int64_t(plays.size()), elapsedMs / (periodMs(kind, breakage) + kShowMs) + 1);
    const QString told = QStringLiteral("Cannot play \"%1\"").arg(nameOf(kind));
    EXPECT_EQ(log.lines().filter(told).size(), 1) << log.lines().join("\n").toStdString();
}

std::string nameOfRow(const ::testing::TestParamInfo<MaterialFailure::ParamType>& info)
{
    return std::string(nameOf(std::get<0>(info.param))) + "_" + nameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndWay, MaterialFailure,
                         ::testing::Combine(::testing::Values(Kind::Picture, Kind::Gif, Kind::Video, Kind::RichText,
                                                              Kind::Word, Kind::Sheet, Kind::Slides, Kind::Table),
                                            ::testing::Values(Breakage::MissingAtStart, Breakage::RemovedWhilePlaying,
                                                              Breakage::AFolderInItsPlace, Breakage::Garbage,
                                                              Breakage::CutShort)),
                         nameOfRow);

INSTANTIATE_TEST_SUITE_P(DamagedGif, MaterialFailure,
                         ::testing::Combine(::testing::Values(Kind::Gif),
                                            ::testing::Values(Breakage::FirstFrameCut, Breakage::ThirdFrameCut)),
                         nameOfRow);

} // namespace
