/*
 * Checks that the side walls of an extruded glyph have normals pointing away from its ink, first
 * on a plain square and then on a real letter with a hole. Wrong normals would light the walls
 * from the wrong side.
 */
#include "GlyphFont.h"
#include "GlyphMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QPainterPath>
#include <QRawFont>

namespace {

QPolygonF square(bool clockwise)
{
    QPolygonF p;
    // The first point is repeated at the end, so the outline is closed in either direction.
    p << QPointF(0, 0) << QPointF(0, 1) << QPointF(1, 1) << QPointF(1, 0) << QPointF(0, 0);
    if (!clockwise)
        std::reverse(p.begin(), p.end());
    return p;
}

// Side vertices (normal with no z part) whose normal points into the filled shape.
int inwardSideNormals(const GlyphMesh& mesh, const QPainterPath& shape)
{
    int inward = 0;
    const std::vector<float>& v = mesh.triangles();
    // Six floats make one vertex: the position, then the normal from i + 3.
    for (size_t i = 0; i + 5 < v.size(); i += 6) {
        if (v[i + 5] != 0)
            continue;
        // A step of 0.01 along the normal lands inside the shape only if the normal points
        // inwards.
        const QPointF nudged(v[i] + 0.01 * v[i + 3], v[i + 1] + 0.01 * v[i + 4]);
        if (shape.contains(nudged))
            ++inward;
    }
    return inward;
}

TEST(GlyphMesh, SideNormalsPointOutOfTheGlyphWhicheverWayItsOutlineRuns)
{
    for (bool clockwise : {true, false}) {
        const QPolygonF outline = square(clockwise);
        QPainterPath shape;
        shape.addPolygon(outline);
        const GlyphMesh mesh({outline}, 0.1f);
        EXPECT_EQ(inwardSideNormals(mesh, shape), 0) << (clockwise ? "clockwise" : "counter-clockwise");
    }
}

TEST(GlyphMesh, SideNormalsOfAFontGlyphWithAHolePointOutOfItsInk)
{
    qreal width = 0;
    const QList<QGlyphRun> runs =
        GlyphFont::layout(QStringLiteral("O"), GlyphFont::font(QStringLiteral("DejaVu Sans"), false, false), &width);
    ASSERT_FALSE(runs.isEmpty());
    const QPainterPath path = runs.front().rawFont().pathForGlyph(runs.front().glyphIndexes().front());
    const QList<QPolygonF> contours = GlyphFont::emContours(path);
    ASSERT_EQ(contours.size(), 2) << "the ring and its hole";
    QPainterPath ink;
    // With this rule the hole stays empty because its contour runs opposite to the outer one.
    ink.setFillRule(Qt::WindingFill);
    for (const QPolygonF& c : contours)
        ink.addPolygon(c);
    EXPECT_EQ(inwardSideNormals(GlyphMesh(contours, 0.1f), ink), 0);
}

}  // namespace
