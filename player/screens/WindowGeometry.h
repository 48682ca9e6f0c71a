#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct WindowData;

// A window's rectangle on a screen view is (LeftBorder, TopBorder, width, height)
// of its record; every move made on a view also copies the left and top into x and y.
namespace WindowGeometry {

QRect rectOf(const WindowData& window);
void moveTo(WindowData& window, const QPoint& topLeft);

// Which rule of the fitting table brought a window back into a screen of the given
// size, and where its top left goes. Rule 10 means it lies inside and stays.
struct Fit {
    int rule = 10;
    QPoint topLeft;
};
enum class Rule5Top { FloorAtZero, Unfloored };
Fit fitInto(const QRect& window, const QSize& screen, Rule5Top rule5Top = Rule5Top::FloorAtZero);
// Moves the window as fitInto says and caps its size where the rule does; returns the rule.
int applyFit(WindowData& window, const QSize& screen, Rule5Top rule5Top = Rule5Top::FloorAtZero);

} // namespace WindowGeometry
