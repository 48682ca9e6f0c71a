#pragma once

#include <cstdint>
#include <random>

// Random integers 0..32767 from a seed of their own, so a particle burst or a noise
// texture comes out the same for the same seed, and two renderer objects on two
// threads share no generator.
class RandomSource {
public:
    static constexpr int kMax = 32767;

    explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}

    void seed(std::uint32_t seed) { engine_.seed(seed); }
    int next() { return static_cast<int>(engine_() % (kMax + 1)); }
    // next() / 32767, in 0..1.
    float unit() { return static_cast<float>(next()) / static_cast<float>(kMax); }

private:
    std::minstd_rand engine_;
};
