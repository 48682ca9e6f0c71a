#pragma once

#include "RandomSource.h"

#include <QVector3D>

#include <cstdint>
#include <memory>
#include <vector>

struct GLUquadric;

// The background layer of coloured spheres, drawn without shaders: particles fly out
// of the centre in blue and magenta, fall under the gravity, fade over their life and
// start again from the centre. Its random numbers come from its own seeded source.
// Draw needs the renderer's GL context current; the rest does not.
class CParticalSystem {
public:
    struct Particle {
        QVector3D position;
        QVector3D velocity;
        QVector3D acceleration;
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 0;
        float age = 0;
        float life = 0;
        float size = 0;
    };

    CParticalSystem(int count, float gravity, std::uint32_t seed = 1);
    virtual ~CParticalSystem();
    CParticalSystem(const CParticalSystem&) = delete;
    CParticalSystem& operator=(const CParticalSystem&) = delete;

    // count new particles at the centre, then the sphere maker.
    void Init();
    // Each particle grows older by dt; one past its life starts again at the centre.
    void Age(float dt);
    // Every particle falls with the gravity from now on.
    void Gravitate();
    void Move(float dt);
    // The spheres, faded by age, then a dark veil over what earlier frames left.
    void Draw() const;

    const std::vector<Particle>& particles() const { return particles_; }
    int count() const { return count_; }
    float gravity() const { return gravity_; }

private:
    struct QuadricDeleter {
        void operator()(GLUquadric* quadric) const;
    };

    int count_;
    float gravity_;
    std::unique_ptr<GLUquadric, QuadricDeleter> quadric_;
    std::vector<Particle> particles_;
    RandomSource random_;
};
