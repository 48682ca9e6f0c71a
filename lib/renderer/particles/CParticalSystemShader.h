#pragma once

#include "RandomSource.h"

#include <QVector3D>

#include <cstdint>
#include <vector>

// The particle system of the burst effects 6 to 9: at every burst point a cloud of
// small stars flies out, falls and fades. Particles are made hidden; the text animator
// shows them point by point by raising `visibleLimit` (only particles whose serial is
// below it are aged, moved and drawn). The fields are set by the animator between
// calls. Its random numbers come from its own seeded source, so a burst is the same
// for the same seed. Draw needs the renderer's GL context current; the rest does not.
class CParticalSystemShader {
public:
    struct Colour {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 0;
    };
    struct Particle {
        int serial = 0;
        QVector3D position;
        QVector3D velocity;
        QVector3D acceleration;
        Colour colour;
        float spin = 0;  // degrees about z
        float age = 0;
        float life = 0;
        float size = 0;
        bool dead() const { return age > life; }
    };

    explicit CParticalSystemShader(std::uint32_t seed = 1) : random_(seed) {}

    void seed(std::uint32_t seed) { random_.seed(seed); }

    // Fills a new particle at the origin of the emission (serial: the list's length).
    void Emit(Particle& particle);
    // particlesPerPoint hidden particles, without a burst point.
    void Init();
    // A new list: particlesPerPoint particles at each point, in that point's colour
    // (white past the end of the colour list), warmed up by five fast steps, all hidden.
    void Burst(const std::vector<QVector3D>& points);
    void Update();
    void Move(float dt);
    void Draw() const;

    const std::vector<Particle>& particles() const { return particles_; }

    int particlesPerPoint = 0;
    unsigned program = 0;  // 0: the fixed pipeline
    unsigned texture = 0;
    int visibleLimit = 0;
    float scaleX = 1;
    float scaleY = 1;  // scaleY / scaleX is also the aspect of the emission
    float scaleZ = 1;
    float sizeFactor = 1;
    int effectType = 6;  // 8 and 9 fall fast
    float speed = 1;     // the time scale of Update
    std::vector<Colour> colours;
    Colour currentColour;

private:
    bool visible(const Particle& particle) const { return particle.serial < visibleLimit; }
    void emitAt(const QVector3D& point, bool placed);

    std::vector<Particle> particles_;
    RandomSource random_;
};
