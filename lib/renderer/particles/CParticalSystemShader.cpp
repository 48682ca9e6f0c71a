/*
 * Simulates and draws clouds of small stars. Burst rebuilds the particle list from the burst
 * points, runs a few fast updates and hides the result; later calls of Update age the shown
 * particles and hand over to Move, and Draw renders those still alive. The serial given by Emit is
 * the particle's index in the list, so visibleLimit works as a cut through the list: with 10
 * particles per point, raising it from 10 to 20 shows the second point's cloud. Update and Move
 * change the particles, while Draw leaves them as they are.
 */
#include "CParticalSystemShader.h"

#include "MathConstants.h"
#include "shader/ShaderProgram.h"

#include <GL/glew.h>

#include <climits>
#include <cmath>

namespace {

constexpr int kWarmUpSteps = 5;
constexpr float kWarmUpSpeed = 5;
constexpr int kStarPoints = 8;

}  // namespace

void CParticalSystemShader::Emit(Particle& p)
{
    // Speed runs from -2.5 to 2.5 and the angle covers the full circle; a negative speed sends the
    // star the opposite way. Each particle takes four numbers from the source, so another draw
    // here would change the particles after it.
    const float v = random_.unit() * 5 - 2.5f;
    const float a = random_.unit() * 2 * kPi - kPi;
    p.serial = static_cast<int>(particles_.size());
    p.position = {0, 0, 500};
    // Text of no size has no scale: the emission keeps round then.
    const float aspect = scaleX != 0 ? scaleY / scaleX : 1;
    p.velocity = {std::cos(a) * v, std::sin(a) * v * aspect, 0};
    p.acceleration = {0, effectType == 8 || effectType == 9 ? -25.0f : -1.5f, 0};
    p.colour = currentColour;
    p.colour.alpha = 1;
    p.spin = 0;
    p.age = 0;
    random_.next();  // drawn and not used, so a burst keeps its sequence of numbers
    // One of ten lifetimes from 0.5 to 0.95, in steps of 0.05.
    p.life = static_cast<float>(random_.next() % 10) * 0.05f + 0.5f;
    p.size = 0.004f;
}

void CParticalSystemShader::emitAt(const QVector3D& point, bool placed)
{
    for (int k = 0; k < particlesPerPoint; ++k) {
        Particle p;
        // Emit reads the list's length as the serial, so the particle is pushed after it, and the
        // burst point replaces the origin Emit has set.
        Emit(p);
        if (placed)
            p.position = point;
        particles_.push_back(p);
    }
}

void CParticalSystemShader::Init()
{
    particles_.clear();
    emitAt({}, false);
}

void CParticalSystemShader::Burst(const std::vector<QVector3D>& points)
{
    particles_.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        currentColour = i < colours.size() ? colours[i] : Colour{1, 1, 1, 1};
        emitAt(points[i], true);
    }
    const float keptSpeed = speed;
    // With the limit lifted, the warm-up reaches the whole list. At speed 5 a step has dt = 0.01
    // and ages by 0.02, so five steps give an age of about 0.1, below the shortest life of 0.5.
    visibleLimit = INT_MAX;
    speed = kWarmUpSpeed;
    for (int k = 0; k < kWarmUpSteps; ++k)
        Update();
    visibleLimit = 0;
    speed = keptSpeed;
}

void CParticalSystemShader::Update()
{
    // At speed 1 this is 0.002, and age grows twice as fast, by 0.004 per call.
    const float dt = speed * 0.005f / 5 * 2;
    const float d = dt * 2;
    for (Particle& p : particles_) {
        if (!visible(p))
            continue;
        p.age += d;
        if (p.age > p.life) {
            // Dead for good: it stays past its life and is not drawn again.
            p.age = p.life + d;
            p.spin = 0;
        }
    }
    Move(dt);
}

void CParticalSystemShader::Move(float dt)
{
    for (Particle& p : particles_) {
        if (!visible(p))
            continue;
        // Position moves with the velocity from before this step's acceleration; swapping the two
        // lines would change the paths.
        p.position += p.velocity * dt;
        p.velocity += p.acceleration * dt;
        // Not scaled by dt: an x velocity of 1 turns the star 10 degrees per call at whatever
        // speed.
        p.spin += 10 * p.velocity.x();
    }
}

void CParticalSystemShader::Draw() const
{
    if (program)
        glUseProgram(program);
    // Saves the matrix mode, blending and texture binding for the caller, but not the program in
    // use.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLint positionLocation = -1;
    GLint colourLocation = -1;
    GLint projectionLocation = -1;
    GLint modelViewLocation = -1;
    if (program) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(glGetUniformLocation(program, "colorMap"), 0);
        projectionLocation = glGetUniformLocation(program, "modelProjectMatrix");
        modelViewLocation = glGetUniformLocation(program, "modelViewMatrix");
        ShaderProgram::loadCurrentMatrices(projectionLocation, modelViewLocation);
        // Between glBegin and glEnd a generic attribute completes a vertex only at location 0, so
        // the stars need inPosition bound there.
        positionLocation = glGetAttribLocation(program, "inPosition");
        colourLocation = glGetAttribLocation(program, "inColor");
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    for (const Particle& p : particles_) {
        if (!visible(p) || p.dead())
            continue;
        glPushMatrix();
        glTranslatef(p.position.x(), p.position.y(), p.position.z());
        glScalef(scaleX, scaleY, scaleZ);
        glScalef(sizeFactor, sizeFactor, sizeFactor);
        if (program && colourLocation >= 0)
            glVertexAttrib4f(colourLocation, p.colour.red, p.colour.green, p.colour.blue, 1);
        else
            glColor4f(p.colour.red, p.colour.green, p.colour.blue, 1);
        glRotatef(p.spin, 0, 0, 1);
        // Loaded after the star's own transforms, and before glBegin, where reading matrices and
        // setting uniforms are not allowed.
        if (program)
            ShaderProgram::loadCurrentMatrices(projectionLocation, modelViewLocation);
        glBegin(GL_POLYGON);
        for (int k = 0; k < kStarPoints; ++k) {
            const float angle = static_cast<float>(k) * kPi / 4;
            // Inner and outer radius alternate at the same angle: a size of 0.004 gives 0.003 and
            // 0.012.
            for (float radius : {3 * p.size * 0.25f, 3 * p.size}) {
                const float x = radius * std::cos(angle);
                const float y = radius * std::sin(angle);
                if (program && positionLocation >= 0)
                    glVertexAttrib3f(positionLocation, x, y, 0);
                else
                    glVertex3f(x, y, 0);
            }
        }
        glEnd();
        glPopMatrix();
    }
    if (program) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glUseProgram(0);
    }
    // A translucent black veil: where no star covers it, the picture kept from earlier
    // frames darkens, so the stars leave fading trails.
    glPushMatrix();
    glTranslatef(0, 0, -35);
    // Each veil leaves 90 percent of the colour beneath: 1.0 becomes 0.9, then 0.81.
    glColor4f(0, 0, 0, 0.1f);
    glBegin(GL_QUADS);
    glVertex3f(-2, -2, 2);
    glVertex3f(2, -2, 2);
    glVertex3f(2, 2, 2);
    glVertex3f(-2, 2, 2);
    glEnd();
    glPopMatrix();
    // Pops the model-view matrix while that mode is still set; glPopAttrib then brings back the
    // caller's mode.
    glPopMatrix();
    glPopAttrib();
}
