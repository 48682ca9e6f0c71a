#pragma once

#include <QList>
#include <QPolygonF>

#include <vector>

// A glyph outline extruded into a solid: its front face at z = 0 and its back face
// `depth` behind, tessellated with GLU into triangles, joined by its sides, with a
// normal at every vertex. Building needs no GL context; drawing needs one current.
class GlyphMesh {
public:
    GlyphMesh() = default;
    // Contours in the glyph's units, y up; an empty list gives an empty mesh.
    GlyphMesh(const QList<QPolygonF>& contours, float depth);

    bool empty() const { return triangles_.empty(); }
    // Filled faces and sides, or (outline) the contours of both faces as lines.
    void draw(bool outline = false) const;
    // The filled triangles: x, y, z, then the normal's x, y, z, for each vertex.
    const std::vector<float>& triangles() const { return triangles_; }

private:
    void addFace(const QList<QPolygonF>& contours, float z, float normalZ);
    void addSides(const QList<QPolygonF>& contours, float depth);
    void addOutline(const QList<QPolygonF>& contours, float z, float normalZ);

    // x, y, z, then the normal's x, y, z, for each vertex.
    std::vector<float> triangles_;
    std::vector<float> lines_;
};
