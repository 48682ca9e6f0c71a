#pragma once

// The renderer's one home of π, for angles in radians.
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;
