/*
 * Simulates and draws a burst of spheres. Init makes the particles and the quadric, and Gravitate
 * has to follow it, since new particles have no acceleration. Age and Move then step the particles
 * through time, and Draw shows where they are.
 */
#include "CParticalSystem.h"

#include <GL/glew.h>
#include <GL/glu.h>

namespace {

constexpr int kSphereSlices = 32;
constexpr int kSphereStacks = 16;
constexpr float kVeil = 20;
constexpr float kVeilAlpha = 0.1f;

}  // namespace

void CParticalSystem::QuadricDeleter::operator()(GLUquadric* quadric) const
{
    gluDeleteQuadric(quadric);
}

CParticalSystem::CParticalSystem(int count, float gravity, std::uint32_t seed)
    : count_(count), gravity_(gravity), random_(seed)
{
}

CParticalSystem::~CParticalSystem() = default;

void CParticalSystem::Init()
{
    particles_.clear();
    for (int i = 0; i < count_; ++i) {
        Particle p;
        const float x = static_cast<float>(random_.next() % 50 - 26);
        const float y = static_cast<float>(random_.next() % 50 - 26);
        const float z = static_cast<float>(random_.next() % 50 - 26);
        p.velocity = {x, y, z};
        const bool blue = random_.next() % 2 == 0;
        p.red = blue ? 0 : 1;
        p.blue = 1;
        p.alpha = 1;
        p.life = static_cast<float>(random_.next() % 10) * 0.05f + 0.5f;
        p.size = 0.3f;
        particles_.push_back(p);
    }
    quadric_.reset(gluNewQuadric());
}

void CParticalSystem::Age(float dt)
{
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age <= p.life)
            continue;
        // Colour, life, size and acceleration survive the restart; only place, age and velocity
        // are new.
        p.position = {};
        p.age = 0;
        const float x = static_cast<float>(random_.next() % 30 - 15);
        // Taking off 11 rather than 15 tilts the restart upwards: a remainder of 29 gives 18 here
        // but 14 in x.
        const float y = static_cast<float>(random_.next() % 30 - 11);
        const float z = static_cast<float>(random_.next() % 30 - 15);
        p.velocity = {x, y, z};
    }
}

void CParticalSystem::Gravitate()
{
    for (Particle& p : particles_)
        p.acceleration = {0, gravity_, 0};
}

void CParticalSystem::Move(float dt)
{
    for (Particle& p : particles_) {
        // The position uses the velocity from before this step: 10 with gravity -10 and dt 0.1
        // moves by 1, then slows to 9.
        p.position += p.velocity * dt;
        p.velocity += p.acceleration * dt;
    }
}

void CParticalSystem::Draw() const
{
    glDisable(GL_LIGHTING);
    // Null before Init, or if GLU could not make the quadric; the veil is drawn even so.
    if (quadric_) {
        for (const Particle& p : particles_) {
            // Fades as the particle ages: 0.25 into a life of 0.5 gives an alpha of 0.5. It shows
            // only if the caller has blending on.
            glColor4f(p.red, p.green, p.blue, 1 - p.age / p.life);
            glPushMatrix();
            glTranslatef(p.position.x(), p.position.y(), p.position.z());
            gluSphere(quadric_.get(), p.size, kSphereSlices, kSphereStacks);
            glPopMatrix();
        }
    }
    glColor4f(0, 0, 0, kVeilAlpha);
    glBegin(GL_QUADS);
    glVertex3f(-kVeil, -kVeil, kVeil);
    glVertex3f(kVeil, -kVeil, kVeil);
    glVertex3f(kVeil, kVeil, kVeil);
    glVertex3f(-kVeil, kVeil, kVeil);
    glEnd();
    glEnable(GL_LIGHTING);
}
