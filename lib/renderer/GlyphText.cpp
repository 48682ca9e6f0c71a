#include "GlyphText.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <deque>

namespace {

// Outlines are taken at this pixel size and scaled to one unit per em.
constexpr qreal kEmPixels = 64;
constexpr double kDepth = 0.2;

QFont glyphFont(const QString& name, bool bold, bool italic)
{
    QFont font(name);
    font.setPixelSize(static_cast<int>(kEmPixels));
    // Faces rarely come in the thin weight the settings ask for when not bold;
    // the regular face is what such a request gives on the screens' fonts.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setKerning(false);
    return font;
}

// Runs the layout that places each glyph, falling back to other fonts for
// characters the named font lacks (a Latin face still draws "北京时间").
QList<QGlyphRun> layoutGlyphs(const QString& text, const QFont& font, qreal* width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        *width = 0;
        return {};
    }
    *width = line.horizontalAdvance();
    return layout.glyphRuns();
}

// Tessellates the flattened outline of one glyph in the plane z and draws it.
class Tessellator {
public:
    Tessellator() : tess_(gluNewTess())
    {
        gluTessCallback(tess_, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(glBegin));
        gluTessCallback(tess_, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(glVertex3dv));
        gluTessCallback(tess_, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(glEnd));
        gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(combine));
        gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
        gluTessNormal(tess_, 0, 0, 1);
    }
    ~Tessellator() { gluDeleteTess(tess_); }
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    void face(const QList<QPolygonF>& contours, double z)
    {
        gluTessBeginPolygon(tess_, &vertices_);
        for (const QPolygonF& contour : contours) {
            gluTessBeginContour(tess_);
            for (const QPointF& p : contour) {
                vertices_.push_back({p.x(), p.y(), z});
                gluTessVertex(tess_, vertices_.back().data(), vertices_.back().data());
            }
            gluTessEndContour(tess_);
        }
        gluTessEndPolygon(tess_);
        vertices_.clear();
    }

private:
    using Vertex = std::array<GLdouble, 3>;

    static void combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* store)
    {
        auto* vertices = static_cast<std::deque<Vertex>*>(store);
        vertices->push_back({coords[0], coords[1], coords[2]});
        *out = vertices->back().data();
    }

    GLUtesselator* tess_;
    std::deque<Vertex> vertices_;  // a deque keeps the addresses GLU holds
};

void drawSides(const QList<QPolygonF>& contours)
{
    for (const QPolygonF& contour : contours) {
        glBegin(GL_QUAD_STRIP);
        for (const QPointF& p : contour) {
            glVertex3d(p.x(), p.y(), 0);
            glVertex3d(p.x(), p.y(), -kDepth);
        }
        glEnd();
    }
}

}  // namespace

GlyphText::GlyphText(const QString& text, const QString& fontName, bool bold, bool italic)
{
    if (text.isEmpty())
        return;
    qreal width = 0;
    runs_ = layoutGlyphs(text, glyphFont(fontName, bold, italic), &width);
    metrics_.width = static_cast<float>(width / kEmPixels);
    // The first glyph is the one the line starts with.
    qreal firstX = 0;
    bool found = false;
    for (const QGlyphRun& run : runs_) {
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size(); ++i) {
            if (found && positions[i].x() >= firstX)
                continue;
            const QRectF box = run.rawFont().boundingRect(indexes[i]);
            metrics_.centreX = static_cast<float>(box.center().x() / kEmPixels);
            metrics_.centreY = static_cast<float>(-box.center().y() / kEmPixels);
            firstX = positions[i].x();
            found = true;
        }
    }
}

void GlyphText::draw() const
{
    if (runs_.isEmpty())
        return;
    Tessellator tessellator;
    for (const QGlyphRun& run : runs_) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size(); ++i) {
            QTransform toUnits = QTransform::fromScale(1 / kEmPixels, -1 / kEmPixels);
            toUnits.translate(positions[i].x(), 0);
            const QList<QPolygonF> contours = font.pathForGlyph(indexes[i]).toSubpathPolygons(toUnits);
            tessellator.face(contours, 0);
            tessellator.face(contours, -kDepth);
            drawSides(contours);
        }
    }
}
