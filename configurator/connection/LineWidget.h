#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

class QPainter;

// The overlay that draws the cable order of a connection grid: one polyline per
// sending card and port, an arrow head on every segment, a green "S" disc on the
// first cell and a red "E" disc on the last. A passive surface: its owner places
// it over the cells, feeds the chains and repaints it; nothing here repaints,
// moves or hides itself. Lay it over the table's viewport with a translucent
// background and mouse transparency so clicks reach the cells.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);

    void clearLines();
    // Index of the first chain with both numbers equal, -1 when none.
    int findLine(int sendNum, int portNum) const;
    // Appends a chain of the key with one point, whether the key is there or not.
    void addLine(int sendNum, int portNum, int x, int y);
    // index as findLine gave it.
    void addPoint(int x, int y, int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Chain {
        int sendNum = 0;
        int portNum = 0;
        QList<QPoint> points;
    };

    void drawArrowLine(QPainter* painter, int Px, int Py, int Qx, int Qy, int portNum);
    static void drawMarker(QPainter* painter, const QPoint& at, const QColor& disc, const QColor& letter,
                           const QString& text);

    QList<Chain> m_lines;
};
