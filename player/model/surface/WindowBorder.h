#pragma once

#include "runtime/CThreadLock.h"

#include <QImage>
#include <QString>

class QPainter;

// The animated picture border of a window: one picture tiled along the four edges,
// turned so its top faces outwards on every edge, its pattern travelling round the
// window as the phase moves.
class WindowBorder {
public:
    WindowBorder() = default;
    WindowBorder(const WindowBorder&) = delete;
    WindowBorder& operator=(const WindowBorder&) = delete;

    // 0, or -1 when the picture cannot be read (nothing is drawn then).
    int load(const QString& path);
    // Draws the border round (x, y, width, height) with edges sideThickness wide on
    // the left and right and topThickness high at the top and bottom; 0, or -1
    // without a picture. style 1 circles clockwise, 3 flashes, 0 stands still.
    int draw(QImage& target, int x, int y, int sideThickness, int topThickness, int width, int height, int speed,
             int style);

    int phase() const;
    bool isLoaded() const;

private:
    enum Edge { Top, Right, Bottom, Left };

    bool step(int speed, int style);
    // The phase wraps at 1.1 times the width of the picture as loaded.
    int tilingUnit() const;
    void drawEdge(QPainter& painter, Edge edge, const QRect& area, bool forward) const;

    QImage pictures_[4];  // as loaded, turned 270, 180 and 90 degrees clockwise
    int phase_ = 1;
    bool loaded_ = false;
    int stepCount_ = 0;
    bool reverse_ = true;
    int lowestSteps_ = 0;
    int highestSteps_ = 10;
    int calls_ = 0;
    mutable CThreadLock lock_;
};
