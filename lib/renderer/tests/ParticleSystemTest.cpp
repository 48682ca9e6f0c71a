/*
 * Checks the arithmetic of the particle system by calling its methods directly and reading the
 * particles back, with nothing drawn. burstSystem() makes a seeded burst from three fixed points
 * and steps() advances it. A fresh burst is hidden and hidden particles stand still, so a test
 * that wants motion must raise visibleLimit before it steps.
 */
#include "particles/CParticalSystemShader.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Particles = std::vector<CParticalSystemShader::Particle>;

// Three points at 20 particles make 60, stored point after point, so particle i belongs to point i
// / 20. With two colours for three points, the last point falls past the list. The settings go in
// before Burst(), which works from them.
CParticalSystemShader burstSystem(std::uint32_t seed, int effectType = 6, float speed = 1)
{
    CParticalSystemShader system(seed);
    system.particlesPerPoint = 20;
    system.effectType = effectType;
    system.speed = speed;
    system.colours = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    system.Burst({{0.1f, 0.2f, 0}, {-0.3f, 0.4f, 0}, {0.5f, -0.5f, 0}});
    return system;
}

void steps(CParticalSystemShader& system, int n)
{
    for (int i = 0; i < n; ++i)
        system.Update();
}

TEST(ParticleSystem, ABurstAndItsStepsRepeatExactlyForTheSameSeed)
{
    CParticalSystemShader a = burstSystem(7);
    CParticalSystemShader b = burstSystem(7);
    a.visibleLimit = b.visibleLimit = INT_MAX;
    steps(a, 40);
    steps(b, 40);
    ASSERT_EQ(a.particles().size(), 60u);
    for (size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position) << i;
        EXPECT_EQ(a.particles()[i].age, b.particles()[i].age) << i;
    }
    CParticalSystemShader other = burstSystem(8);
    other.visibleLimit = INT_MAX;
    steps(other, 40);
    EXPECT_NE(a.particles()[0].position, other.particles()[0].position) << "another seed, another burst";
}

TEST(ParticleSystem, ABurstMakesHiddenWarmedUpParticlesInTheColourOfTheirPoint)
{
    const CParticalSystemShader system = burstSystem(3, 6, 2.5f);
    EXPECT_EQ(system.speed, 2.5f) << "the warm-up gives the speed back";
    EXPECT_EQ(system.visibleLimit, 0);
    const Particles& p = system.particles();
    ASSERT_EQ(p.size(), 60u);
    const QVector3D points[] = {{0.1f, 0.2f, 0}, {-0.3f, 0.4f, 0}, {0.5f, -0.5f, 0}};
    const float reds[] = {1, 0, 1};    // past the colour list: white
    const float greens[] = {0, 1, 1};
    for (int i = 0; i < 60; ++i) {
        const CParticalSystemShader::Particle& q = p[i];
        EXPECT_EQ(q.serial, i);
        EXPECT_EQ(q.colour.red, reds[i / 20]);
        EXPECT_EQ(q.colour.green, greens[i / 20]);
        EXPECT_EQ(q.colour.alpha, 1);
        EXPECT_GE(q.life, 0.5f);
        EXPECT_LE(q.life, 0.9501f);
        EXPECT_FLOAT_EQ(q.acceleration.y(), -1.5f);
        // Five warm-up moves of dt = 5 × 0.002, the position moved before the velocity:
        // p = p0 + 5 dt v0 + 10 a dt², with v0 = v − 5 a dt.
        const float dt = 0.01f;
        // Takes back the five velocity gains of the warm-up. Move k, counted from 0, uses the
        // velocity v0 + k a dt, so the acceleration terms add up to 0 + 1 + 2 + 3 + 4 = 10 times a
        // dt².
        const QVector3D v0 = q.velocity - q.acceleration * 5 * dt;
        const QVector3D expected = points[i / 20] + v0 * 5 * dt + q.acceleration * 10 * dt * dt;
        EXPECT_NEAR(q.position.x(), expected.x(), 1e-5) << i;
        EXPECT_NEAR(q.position.y(), expected.y(), 1e-5) << i;
        EXPECT_FLOAT_EQ(q.position.z(), 0);
        // Age grows by twice dt in a move: 5 × 2 × 0.01 = 0.1, whatever speed the caller had set.
        EXPECT_NEAR(q.age, 5 * 2 * dt, 1e-6);
    }
}

TEST(ParticleSystem, HiddenParticlesNeitherAgeNorMove)
{
    CParticalSystemShader system = burstSystem(5);
    const Particles before = system.particles();
    system.visibleLimit = 20;  // the first point's particles only
    steps(system, 10);
    for (size_t i = 0; i < before.size(); ++i) {
        const bool shown = i < 20;
        EXPECT_EQ(system.particles()[i].position != before[i].position, shown) << i;
        EXPECT_EQ(system.particles()[i].age != before[i].age, shown) << i;
    }
}

TEST(ParticleSystem, FastFallingTypesFallWithStrongGravity)
{
    for (int type : {6, 7, 8, 9}) {
        const CParticalSystemShader system = burstSystem(1, type);
        const float expected = type >= 8 ? -25.0f : -1.5f;
        for (const CParticalSystemShader::Particle& p : system.particles())
            ASSERT_FLOAT_EQ(p.acceleration.y(), expected) << "type " << type;
    }
}

TEST(ParticleSystem, AParticlePastItsLifeStaysDead)
{
    CParticalSystemShader system = burstSystem(9);
    // The warm-up has already used 0.1 of each life, so at most 0.85 is left, which takes about
    // 213 steps of 0.004; 300 leave a margin. With the limit still at 0 nothing would age.
    system.visibleLimit = INT_MAX;
    // Ages grow by 0.004 a step; the longest life is 0.95.
    steps(system, 300);
    for (const CParticalSystemShader::Particle& p : system.particles()) {
        EXPECT_TRUE(p.dead());
        // The exact comparison holds only if the spin does not add up over the steps since death:
        // it stays at a single step's turn.
        EXPECT_EQ(p.spin, 10 * p.velocity.x()) << "the spin restarts from 0 after death";
    }
    steps(system, 50);
    for (const CParticalSystemShader::Particle& p : system.particles())
        EXPECT_TRUE(p.dead());
}

TEST(ParticleSystem, NoParticlesPerPointMakesNoParticles)
{
    CParticalSystemShader system(1);
    system.Burst({{0, 0, 0}});
    EXPECT_TRUE(system.particles().empty());
    // Init() builds again from the point given to Burst() earlier, so one point at 4 particles
    // makes 4, still at their unplaced position.
    system.particlesPerPoint = 4;
    system.Init();
    ASSERT_EQ(system.particles().size(), 4u);
    EXPECT_EQ(system.particles()[3].position, QVector3D(0, 0, 500)) << "Init places nothing";
}

}  // namespace
