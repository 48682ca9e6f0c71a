/*
 * Drives the particle system by hand, with no renderer: Init fills the list, then Age, Gravitate
 * and Move take it through one time step in that order. Values that vary between particles are
 * checked against ranges, the motion against the exact sums.
 */
#include "particles/CParticalSystem.h"

#include <gtest/gtest.h>

namespace {

bool within(const QVector3D& v, float low, float high)
{
    return v.x() >= low && v.x() <= high && v.y() >= low && v.y() <= high && v.z() >= low && v.z() <= high;
}

TEST(BackgroundParticles, InitMakesBlueAndMagentaSpheresAtTheCentre)
{
    CParticalSystem system(100, -15, 3);
    system.Init();
    ASSERT_EQ(system.particles().size(), 100u);
    int blue = 0;
    for (const CParticalSystem::Particle& p : system.particles()) {
        EXPECT_EQ(p.position, QVector3D());
        EXPECT_TRUE(within(p.velocity, -26, 23));
        EXPECT_EQ(p.acceleration, QVector3D());
        EXPECT_TRUE(p.blue == 1 && p.green == 0 && p.alpha == 1 && (p.red == 0 || p.red == 1));
        blue += p.red == 0 ? 1 : 0;
        EXPECT_EQ(p.age, 0);
        EXPECT_GE(p.life, 0.5f);
        EXPECT_LE(p.life, 0.95f + 1e-6f);
        EXPECT_FLOAT_EQ(p.size, 0.3f);
    }
    EXPECT_GT(blue, 0);
    EXPECT_LT(blue, 100);
    system.Init();
    EXPECT_EQ(system.particles().size(), 100u) << "made again, not added to";
}

TEST(BackgroundParticles, ParticlesFallFadeAndStartAgainFromTheCentre)
{
    CParticalSystem system(20, -15, 5);
    system.Init();
    // A copy, because the steps below change the system's own list and each particle is compared
    // with its start by index.
    const std::vector<CParticalSystem::Particle> first = system.particles();
    // The shortest life is 0.5, so this step restarts no particle.
    system.Age(0.005f);
    system.Gravitate();
    system.Move(0.005f);
    for (size_t i = 0; i < first.size(); ++i) {
        const CParticalSystem::Particle& p = system.particles()[i];
        EXPECT_FLOAT_EQ(p.age, 0.005f);
        EXPECT_EQ(p.acceleration, QVector3D(0, -15, 0));
        // Position gains the speed from before this step's pull, and velocity changes by -15 *
        // 0.005 = -0.075 in y.
        EXPECT_EQ(p.position, first[i].velocity * 0.005f);
        EXPECT_EQ(p.velocity, first[i].velocity + QVector3D(0, -15, 0) * 0.005f);
    }
    // Past its life every particle is back at the centre, young, with a new speed.
    system.Age(1.0f);
    for (const CParticalSystem::Particle& p : system.particles()) {
        EXPECT_EQ(p.position, QVector3D());
        EXPECT_EQ(p.age, 0);
        EXPECT_TRUE(within(p.velocity, -15, 18));
        EXPECT_GE(p.velocity.y(), -11);
    }
}

}  // namespace
