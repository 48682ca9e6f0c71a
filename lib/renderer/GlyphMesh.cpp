/*
 * Builds a solid glyph from flat contours: a front face at z 0, a back face at -depth and walls
 * between them as triangles, plus both outlines as lines. The constructor fills two arrays of
 * vertices, and draw() sends one of them to the fixed pipeline. Walls and outlines run from point
 * to point without joining the last to the first, so a contour is closed only if its last point
 * repeats its first.
 */
#include "GlyphMesh.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>

namespace {

using Vertex = std::array<GLdouble, 3>;

// Each vertex is six floats, position then normal; the strides and offset in drawArray() rely on
// this layout.
void push(std::vector<float>& out, double x, double y, double z, float nx, float ny, float nz)
{
    out.insert(out.end(), {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), nx, ny, nz});
}

// Collects the triangles GLU makes of one face. An edge-flag callback makes GLU hand
// out separate triangles only, never fans or strips.
struct FaceCollector {
    std::vector<float>* out;
    float normalZ;
    std::deque<Vertex> combined;  // a deque keeps the addresses GLU holds

    static void vertex(void* data, void* self)
    {
        // GLU hands back the vertex pointer given to gluTessVertex() as data, and the pointer
        // given to gluTessBeginPolygon() as self.
        auto* c = static_cast<FaceCollector*>(self);
        const auto* v = static_cast<const GLdouble*>(data);
        push(*c->out, v[0], v[1], v[2], 0, 0, c->normalZ);
    }
    static void edgeFlag(GLboolean, void*) {}
    static void combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* self)
    {
        // GLU calls this where contours cross and a new point is needed. The neighbours and
        // weights can be ignored because the whole face shares one normal.
        auto* c = static_cast<FaceCollector*>(self);
        c->combined.push_back({coords[0], coords[1], coords[2]});
        *out = c->combined.back().data();
    }
};

// Twice the area the contours enclose, y up: positive when the outer contours run
// counter-clockwise (ink on their left), negative when they run clockwise as TrueType's do.
double signedArea(const QList<QPolygonF>& contours)
{
    // A counter-clockwise unit square gives 2. Holes run the other way and subtract, so the sign
    // follows the outer contours.
    double area = 0;
    for (const QPolygonF& contour : contours) {
        for (int i = 0; i + 1 < contour.size(); ++i)
            area += contour[i].x() * contour[i + 1].y() - contour[i + 1].x() * contour[i].y();
    }
    return area;
}

void drawArray(const std::vector<float>& vertices, GLenum mode)
{
    if (vertices.empty())
        return;
    // Saves the caller's array state, which glPopClientAttrib() restores. No buffer may be bound
    // to GL_ARRAY_BUFFER here, or the pointers would be taken as offsets into it.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), vertices.data());
    glNormalPointer(GL_FLOAT, 6 * sizeof(float), vertices.data() + 3);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / 6));
    glPopClientAttrib();
}

}  // namespace

GlyphMesh::GlyphMesh(const QList<QPolygonF>& contours, float depth)
{
    // A glyph without ink, such as a space, keeps both arrays empty and draw() then does nothing.
    if (contours.isEmpty())
        return;
    addFace(contours, 0, 1);
    addFace(contours, -depth, -1);
    addSides(contours, depth);
    addOutline(contours, 0, 1);
    addOutline(contours, -depth, -1);
}

void GlyphMesh::addFace(const QList<QPolygonF>& contours, float z, float normalZ)
{
    FaceCollector collector{&triangles_, normalZ, {}};
    // GLU keeps the addresses of these points until the polygon ends; a vector could move them as
    // it grows.
    std::deque<Vertex> points;
    GLUtesselator* tess = gluNewTess();
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&FaceCollector::vertex));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&FaceCollector::edgeFlag));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&FaceCollector::combine));
    // With the nonzero rule, overlapping strokes that run the same way merge, while holes that run
    // the opposite way stay open; an odd-even rule would cut holes into the overlaps.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    // Naming the plane's normal saves GLU from working it out and fixes the winding of the
    // triangles. It is the same for both faces, which differ only in z and the stored normal.
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &collector);
    for (const QPolygonF& contour : contours) {
        gluTessBeginContour(tess);
        for (const QPointF& p : contour) {
            points.push_back({p.x(), p.y(), z});
            // The first pointer is the position GLU reads, the second the data it passes to the
            // vertex callback; one array serves as both.
            gluTessVertex(tess, points.back().data(), points.back().data());
        }
        gluTessEndContour(tess);
    }
    // Callbacks may run as late as this call, so the collector and the points must live until it
    // returns.
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
}

void GlyphMesh::addSides(const QList<QPolygonF>& contours, float depth)
{
    // The side's normal points away from the ink, whichever way the font runs its outlines.
    const double outward = signedArea(contours) < 0 ? -1 : 1;
    for (const QPolygonF& contour : contours) {
        for (int i = 0; i + 1 < contour.size(); ++i) {
            const QPointF a = contour[i];
            const QPointF b = contour[i + 1];
            const double dx = b.x() - a.x();
            const double dy = b.y() - a.y();
            const double length = std::hypot(dx, dy);
            // A repeated point has no direction, and dividing by its zero length would spoil the
            // normal.
            if (length == 0)
                continue;
            // On a counter-clockwise square the bottom edge from (0,0) to (1,0) has dx 1 and dy 0,
            // which gives the normal (0,-1), pointing down and away from the ink.
            const float nx = static_cast<float>(outward * dy / length);
            const float ny = static_cast<float>(-outward * dx / length);
            // Two triangles make the wall of one segment. All six vertices carry the same normal,
            // so each segment is lit flat, without smoothing into its neighbour.
            push(triangles_, a.x(), a.y(), 0, nx, ny, 0);
            push(triangles_, a.x(), a.y(), -depth, nx, ny, 0);
            push(triangles_, b.x(), b.y(), -depth, nx, ny, 0);
            push(triangles_, a.x(), a.y(), 0, nx, ny, 0);
            push(triangles_, b.x(), b.y(), -depth, nx, ny, 0);
            push(triangles_, b.x(), b.y(), 0, nx, ny, 0);
        }
    }
}

void GlyphMesh::addOutline(const QList<QPolygonF>& contours, float z, float normalZ)
{
    for (const QPolygonF& contour : contours) {
        for (int i = 0; i + 1 < contour.size(); ++i) {
            // Both ends are stored for each segment, as GL_LINES needs, so one array holds many
            // contours without stray lines between them.
            push(lines_, contour[i].x(), contour[i].y(), z, 0, 0, normalZ);
            push(lines_, contour[i + 1].x(), contour[i + 1].y(), z, 0, 0, normalZ);
        }
    }
}

void GlyphMesh::draw(bool outline) const
{
    drawArray(outline ? lines_ : triangles_, outline ? GL_LINES : GL_TRIANGLES);
}
