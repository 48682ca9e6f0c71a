#include "playback/tests/PlaybackFixture.h"

#include <QRect>

namespace {

struct FitCase {
    QRect target;
    QRect source;
    QRect expected;
};

// The picture's orientation picks the side it fills, whatever the target's shape.
TEST(MaterialFit, ALandscapePictureTakesTheFullWidthAnyOtherTheFullHeight)
{
    const FitCase cases[] = {
        {{0, 0, 100, 100}, {0, 0, 200, 100}, {0, 25, 100, 50}},  // wide picture: full width, centred band
        {{0, 0, 100, 100}, {0, 0, 100, 200}, {25, 0, 50, 100}},  // tall picture: full height
        {{0, 0, 200, 100}, {0, 0, 100, 100}, {50, 0, 100, 100}}, // square: full height, centred
        {{0, 0, 100, 200}, {0, 0, 100, 100}, {0, 0, 200, 200}},  // square into a tall target: cut off at the right
        {{0, 0, 400, 100}, {0, 0, 100, 50}, {0, 0, 400, 200}},   // wide picture, wider target: from the top, cut off
        {{0, 0, 100, 100}, {0, 0, 400, 100}, {0, 37, 100, 25}},  // top truncated toward zero
        {{10, 20, 100, 100}, {0, 0, 200, 100}, {10, 45, 100, 50}}, // placed inside the target
        {{0, 0, 100, 100}, {0, 0, 0, 10}, {}},                   // no picture, no rectangle
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(Material::fitRectKeepRatio(c.target, c.source), c.expected)
            << c.source.width() << "x" << c.source.height() << " into " << c.target.width() << "x"
            << c.target.height();
}

// A material on its own, timed by the manual clock.
class MaterialTiming : public ::testing::Test {
protected:
    MaterialTiming() : engine(clock)
    {
        material = new SolidMaterial(kRed, 1000);
        material->addRef();
        material->setEngine(&engine);
    }
    ~MaterialTiming() override { material->release(); }

    TestRoot root;
    ManualClock clock;
    MessageEngine engine;
    SolidMaterial* material;
};

TEST_F(MaterialTiming, PausedSecondsAddUpAndRestartAtTheNextStart)
{
    material->start();
    material->pause();
    clock.advance(5000);
    material->resume();
    EXPECT_EQ(material->pausedSeconds(), 5);
    material->stop();
    material->start();
    EXPECT_EQ(material->pausedSeconds(), 0);
    material->stop();
}

TEST_F(MaterialTiming, FinishKeepsAPlayRecordOnlyWhenPlayLoggingIsOn)
{
    material->start();
    clock.advance(3000);
    material->finish();
    EXPECT_TRUE(material->takePlayLogs().empty());
    material->stop();

    root.config().mEnblelayerlog = true;
    material->start();
    material->pause();
    clock.advance(2000);
    material->resume();
    clock.advance(4000);
    material->finish();
    material->stop();
    const std::vector<PlayLog> logs = material->takePlayLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].endTime - logs[0].startTime, 6);
    EXPECT_EQ(logs[0].shownSeconds, 4);
    EXPECT_TRUE(material->takePlayLogs().empty());
}

// A kind copied with black as the transparent colour, as the text kinds are.
class TransparentSolid : public SolidMaterial {
public:
    TransparentSolid() : SolidMaterial(kRed, 1000) {}
    bool hasTransparentBlack() const override { return true; }
};

TEST(MaterialSlots, PlayStateFollowsTheKindAndTheFlag)
{
    auto* plain = new SolidMaterial(kRed, 1000);
    auto* transparent = new TransparentSolid();
    plain->addRef();
    transparent->addRef();
    struct Case {
        Material* material;
        int value;
        bool flag;
        std::pair<int, int> expected;
    } cases[] = {
        {plain, 7, true, {1, 7}},
        {plain, 7, false, {0, 0}},
        {transparent, 7, true, {2, 0}},
        {transparent, 7, false, {2, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.material->playState(c.value, c.flag), c.expected) << c.value << " " << c.flag;
    plain->release();
    transparent->release();
}

TEST(MaterialSlots, TheBaseLoadsNothingAndKeepsTheNoticeValues)
{
    auto* material = new SolidMaterial(kRed, 1000);
    material->addRef();
    material->data().EnterAnimationType = 5;
    EXPECT_EQ(material->integerProperty(), 0) << "only pictures and tables answer their transition";
    EXPECT_FALSE(material->load(QStringLiteral("/any/file.png")));
    EXPECT_EQ(material->noticeValues(), std::make_pair(0, 0));
    material->setNoticeValues(9, 0);
    EXPECT_EQ(material->noticeValues(), std::make_pair(9, 0));
    material->release();
}

} // namespace
