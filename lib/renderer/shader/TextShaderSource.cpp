/*
 * Holds the GLSL texts of the text program, one vertex and one fragment stage that both branch on
 * inMode. The mode numbers are those returned by TextShader's glyphMode and secondPassMode, and
 * the input names are the ones it looks up, so a change on either side needs the other. Glyph
 * modes work on pos, the vertex position after the fixed-pipeline matrices, while the second-pass
 * modes 5, 8, 9 and 12 to 14 sample the rendered text by texture coordinates. Mode 0 passes the
 * vertex colour through.
 */
#include "TextShaderSource.h"

namespace TextShaderSource {

// Modes 1, 6, 7 and 11 move the vertex; the others use pos as it is. Split changes pos itself, so
// the fragment stage sees the shifted place: with a phase of 0.2 and centre 0, (0.1, 0.3) goes to
// (0.3, 0.5). The magnifier moves just the output position, 20 percent farther from the lens
// centre: an x offset of 0.1 becomes 0.12. There inWinRate stretches dx to keep the lens round in
// a wide area, and is divided out again. Inflate tests the normal's length because a zero vector
// cannot be normalized.
const char* const kVertex = R"glsl(#version 330 compatibility
// inPosition is bound to generic attribute 0, so the glyphs' fixed-function vertices feed it.
in vec4 inPosition;
in vec4 inColor;
in vec2 vTexCoords;

uniform int inMode;
uniform float inTime;
uniform float inCenter;
uniform float inFontHeight;
uniform float inWinRate;
uniform mat4 modelProjectMatrix;
uniform mat4 modelViewMatrix;
uniform mat3 NormalMatrix;
uniform mat4 MV;
uniform mat4 MVP;
uniform vec3 LightPosition;
uniform vec3 EyePosition;

out vec4 theColor;
out vec4 pos;
out vec2 vVaryingTexCoords;
out vec3 Normal;
out vec3 LightDirection;
out vec3 ViewDirection;

void lightVectors()
{
    vec4 eyePosition = MV * inPosition;
    vec3 p = eyePosition.xyz / eyePosition.w;
    ViewDirection = EyePosition - p;
    LightDirection = LightPosition - p;
    Normal = NormalMatrix * gl_Normal;
}

void main()
{
    pos = modelProjectMatrix * modelViewMatrix * inPosition;
    theColor = inColor;
    vVaryingTexCoords = vTexCoords;
    Normal = vec3(0.0);
    LightDirection = vec3(0.0);
    ViewDirection = vec3(0.0);
    vec4 position = pos;
    if (inMode == 1) {
        // Split: each quarter of the line moves away from the centre by the phase.
        float t = inTime;
        if (pos.x > 0.0 && pos.y > inCenter)
            pos.xy += vec2(t, t);
        else if (pos.x > 0.0 && pos.y < inCenter)
            pos.xy += vec2(t, -t);
        else if (pos.x < 0.0 && pos.y > inCenter)
            pos.xy += vec2(-t, t);
        else if (pos.x < 0.0 && pos.y < inCenter)
            pos.xy += vec2(-t, -t);
        position = pos;
    } else if (inMode == 6) {
        lightVectors();
        position = MVP * inPosition;
    } else if (inMode == 7) {
        // Inflate: the lit glyph swells along its normals while the phase runs down.
        lightVectors();
        position = MVP * inPosition;
        if (dot(Normal, Normal) > 0.0)
            position.xyz += 0.05 * inTime * normalize(Normal);
    } else if (inMode == 11) {
        // Magnifier: vertices inside the lens are pushed out from its centre.
        float dx = (pos.x - inTime) * inWinRate;
        float dy = pos.y - inCenter;
        if (dx * dx + dy * dy <= inFontHeight * inFontHeight) {
            position.x += dx * 0.2 / inWinRate;
            position.y += dy * 0.2;
        }
    }
    gl_Position = position;
}
)glsl";

// Split discards the cross-shaped gap, hiding faces stretched across it. Dissolve tests a phase of
// 0 separately, since a noise value of 0 is not greater than 0 and would stay visible. Ripple
// leaves texels outside its radius alone, so at phase 0 it never divides by the zero radius. Blur
// shrinks its ring from 10 texel steps to none as the phase reaches 1, and counts its samples, as
// rounding decides whether the loop takes the full-circle angle. Shadow and reflection treat black
// as empty: at height 0.2, reflection shows a quarter of the colour at 0.8.
const char* const kFragment = R"glsl(#version 330 compatibility
in vec4 theColor;
in vec4 pos;
in vec2 vVaryingTexCoords;
in vec3 Normal;
in vec3 LightDirection;
in vec3 ViewDirection;

uniform sampler2D colorMap;
uniform int inMode;
uniform float inTime;
uniform float inCenter;
uniform float inFontHeight;
uniform float inWinRate;
uniform vec4 ambient;
uniform vec4 diffuse;
uniform vec4 specular;

out vec4 outputColor;

const float kTexel = 1.0 / 500.0;
const float kTwoPi = 6.283185307;

vec4 lit(vec4 base)
{
    vec3 n = normalize(Normal);
    vec3 l = normalize(LightDirection);
    vec3 v = normalize(ViewDirection);
    vec3 r = normalize(2.0 * n * dot(n, l) - l);
    return ambient * base + diffuse * dot(n, l) * base + specular * pow(max(0.0, dot(r, v)), 4.0);
}

vec4 outline(vec2 uv)
{
    vec4 own = texture(colorMap, uv);
    float m = 0.0;
    for (float a = 0.0; a <= kTwoPi; a += kTwoPi / 8.0)
        m = max(m, texture(colorMap, uv + vec2(cos(a), sin(a)) * kTexel).a);
    float alpha = max(m, own.a);
    return vec4((own.rgb * own.a + vec3(1.0) * (1.0 - own.a)) * alpha, alpha);
}

vec4 shadow(vec2 uv)
{
    vec4 own = texture(colorMap, uv);
    vec4 s = texture(colorMap, vec2(uv.x - 0.03, uv.y + 0.03));
    if (own.r + own.g + own.b > 0.0)
        return own;
    if (s.r + s.g + s.b > 0.0)
        return vec4(0.2, 0.2, 0.2, 1.0);
    return own;
}

vec4 ripple(vec2 uv, float t)
{
    float r = 2.0 * t;
    vec2 p = (uv - 0.5) * 2.0;
    float d = length(p);
    if (d < r) {
        float k = r - d;
        float amount = (1.0 - t) * abs(sin(k / (1.0 / 6.283))) * (k / r) * (k / r);
        return texture(colorMap, p * (1.0 + amount) / 2.0 + 0.5);
    }
    return texture(colorMap, uv);
}

vec4 blur(vec2 uv, float t)
{
    float w = (1.0 - t) * 10.0 * kTexel;
    vec3 sum = vec3(0.0);
    float samples = 0.0;
    for (float a = 0.0; a <= kTwoPi; a += kTwoPi / 8.0) {
        sum += texture(colorMap, uv + vec2(cos(a), sin(a)) * w).rgb;
        samples += 1.0;
    }
    return vec4(sum / samples, 1.0);
}

vec4 reflection(vec2 uv)
{
    vec4 c = texture(colorMap, uv);
    if (c.rgb == vec3(0.0))
        c = texture(colorMap, vec2(uv.x, 1.0 - uv.y)) / 4.0;
    return c;
}

void main()
{
    float t = inTime;
    vec2 uv = vVaryingTexCoords;
    vec4 colour = theColor;
    if (inMode == 1) {
        if ((-t < pos.x && pos.x < t) || (-t + inCenter < pos.y && pos.y < t + inCenter))
            discard;
    } else if (inMode == 2) {
        if (t == 0.0 || texture(colorMap, pos.xy).r > t)
            discard;
    } else if (inMode == 3) {
        colour = vec4(texture(colorMap, pos.xy).rgb, 1.0);
    } else if (inMode == 4) {
        if (t <= pos.x && pos.x <= t + 0.1)
            colour = vec4(1.0 - colour.rgb, 1.0);
    } else if (inMode == 5) {
        colour = outline(uv);
    } else if (inMode == 6 || inMode == 7) {
        colour = lit(theColor);
    } else if (inMode == 8) {
        colour = texture(colorMap, uv);
    } else if (inMode == 9) {
        colour = shadow(uv);
    } else if (inMode == 10) {
        float dx = (pos.x - t) * inWinRate;
        float dy = pos.y - inCenter;
        float radius = inFontHeight / 1.5;
        if (dx * dx + dy * dy > radius * radius)
            discard;
    } else if (inMode == 12) {
        colour = ripple(uv, t);
    } else if (inMode == 13) {
        colour = blur(uv, t);
    } else if (inMode == 14) {
        colour = reflection(uv);
    }
    outputColor = colour;
}
)glsl";

}  // namespace TextShaderSource
