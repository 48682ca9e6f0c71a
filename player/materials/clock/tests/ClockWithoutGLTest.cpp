#include "IExportOpenGLLib.h"
#include "PixelForgeLibrary.h"
#include "clock/CClock.h"
#include "playback/tests/PlaybackFixture.h"

namespace {

using ClockWithoutGL = PlaybackFixture;

TEST_F(ClockWithoutGL, TheRendererSaysItHasNoContextAndStopReturns)
{
    IExportOpenGLLib* renderer = PixelForgeLibrary::create();
    ASSERT_NE(renderer, nullptr);
    renderer->SetMaterialKind(15);
    EXPECT_EQ(renderer->Start(0, 0, 64, 64), 0);
    EXPECT_FALSE(renderer->HasGLContext());
    renderer->RenderFrame();
    EXPECT_FALSE(renderer->GetPlayState());  // a clock that never draws never ends by itself
    renderer->Stop();
    PixelForgeLibrary::destroy(renderer);
}

// A clock that cannot draw shows nothing: its play fails, keeps its window for the
// time of a material that cannot tell its own, and is logged as failed.
TEST_F(ClockWithoutGL, TheClockFailsAndKeepsItsWindowForAWhile)
{
    root.config().mEnblelayerlog = true;
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 128, 128});
    auto* clockMaterial = new CClock();
    window->addMaterial(clockMaterial);
    SolidMaterial* after = addSolid(window, kBlue, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(Material::kUnknownPlayPeriodMs - 100);
    EXPECT_EQ(window->currentMaterial(), clockMaterial);
    EXPECT_TRUE(clockMaterial->takePlayLogs().empty());
    run(200);
    EXPECT_EQ(window->currentMaterial(), after);
    const std::vector<PlayLog> plays = clockMaterial->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
}

TEST(ClockParamTest, ColoursTurnRedIntoTheLowByteAndTextsStayAsStored)
{
    ClockData record;
    record.StaticTextColor = 0xFF0000;
    record.HourScaleColor = 0x00FF00;
    record.TimeTxtColor = 0x123456;
    record.StaticTextFont = "微软雅黑";
    record.TimedifferenceTime = "08:00:00";
    const ClockParam param = CClock::clockParam(record, 320, 96);
    EXPECT_EQ(param.areaWidth, 320);
    EXPECT_EQ(param.areaHeight, 96);
    EXPECT_EQ(param.clock.StaticTextColor, 0x0000FF);
    EXPECT_EQ(param.clock.HourScaleColor, 0x00FF00);
    EXPECT_EQ(param.clock.TimeTxtColor, 0x563412);
    EXPECT_EQ(param.clock.MinuteScaleColor, 0x00FFFF);  // the record's default yellow
    EXPECT_EQ(param.clock.StaticText, "北京时间");
    EXPECT_EQ(param.clock.StaticTextFont, "微软雅黑");
    EXPECT_EQ(param.clock.TimedifferenceTime, "08:00:00");
}

}  // namespace
