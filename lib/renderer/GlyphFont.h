#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

// Outlines are taken from fonts at this pixel size and scaled to one unit per em.
namespace GlyphFont {

constexpr qreal kEmPixels = 64;

// The face (its name cut to 31 characters) at the em size: bold or regular (faces rarely come in the thin weight a
// non-bold request asks for), no kerning.
QFont font(const QString& face, bool bold, bool italic);

// Lays the text out on one line, falling back to other fonts for characters the face
// lacks (a Latin face still draws "北京时间"); sets *width to the line's advance in pixels.
QList<QGlyphRun> layout(const QString& text, const QFont& font, qreal* width);

// A glyph's path (font pixels, y down) as contours in em units with y up, shifted
// right by xOffset pixels. Curves are flattened at the font's pixel size, so they
// stay smooth when the em is scaled up.
QList<QPolygonF> emContours(const QPainterPath& path, qreal xOffset = 0);

}  // namespace GlyphFont
