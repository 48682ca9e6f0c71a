#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

// Where a text shows in a picture of the screen, for finding a window's controls by
// their captions rather than by places that move with a translation or a layout.
// The text is drawn as the programs under the test's X server draw their widgets'
// texts (Qt's default "Sans Serif" of 9 points at Xvfb's 100 dots per inch: 13
// pixels), starting at each quarter of a pixel, and looked for by its strokes:
// dark on a light background of any shade, or light on a dark one (a selected
// row), while grey (disabled) text does not match. It is looked for as a whole,
// with light space at either end: "Send" is not found in "SendToHW", though it is
// in "Send Card", whose words stand apart as Chinese characters do: there a part
// of the window or a later showing tells.
namespace ShownText {

// Makes the test's application one that has the fonts (offscreen: the test shows
// nothing itself), unless the test made one already: call it first.
void ensureApplication();

// The box of the text's first showing in the picture, in reading order (top to
// bottom, then left to right); none when it does not show.
std::optional<QRect> find(const QImage& picture, const QString& text);
// The boxes of all its showings, in reading order.
QVector<QRect> findAll(const QImage& picture, const QString& text);

} // namespace ShownText
