/*
 * Fixes the version from which the pane offers OpenGL effects. Each case hands a probe to a new
 * controlEditWidget and compares openglEffects() with the expected answer.
 */
#include "PixelForgeProbe.h"
#include "controlEditWidget.h"

#include <gtest/gtest.h>

namespace {

class FixedProbe : public IRendererProbe {
public:
    explicit FixedProbe(int version) : version_(version) {}
    int glVersion() override { return version_; }
    std::unique_ptr<IRendererObject> createRenderer() override { return nullptr; }

private:
    int version_;
};

TEST(RendererProbeTest, EffectsNeedOpenGL120)
{
    // The pairs 119 and 120 sit directly on either side of the limit, so an off-by-one comparison
    // fails here.
    for (const auto& [version, effects] : {std::pair{0, false}, {110, false}, {119, false}, {120, true}, {330, true}}) {
        SCOPED_TRACE(version);
        FixedProbe probe(version);
        controlEditWidget pane(nullptr, probe);
        EXPECT_EQ(pane.openglEffects(), effects);
    }
}

TEST(RendererProbeTest, AMissingRendererLibraryCountsAsNoEffects)
{
    PixelForgeProbe missing(QStringLiteral("/nonexistent/libPixelForge.so"));
    EXPECT_EQ(missing.glVersion(), 0);
    controlEditWidget pane(nullptr, missing);
    EXPECT_FALSE(pane.openglEffects());
}

} // namespace
