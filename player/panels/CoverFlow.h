#pragma once

#include <QColor>
#include <QImage>
#include <QVector>
#include <QWidget>

// A strip of pictures with one in the middle, the others smaller to its left and
// right. The user browses it with the arrow keys or by clicking a side picture,
// which then moves to the middle; after such a change currentSelected(index) is
// emitted. setCenterIndex from code is silent, so a panel can show a stored choice
// without announcing it.
class CoverFlow : public QWidget {
    Q_OBJECT
public:
    explicit CoverFlow(QWidget* parent = nullptr);

    void addSlide(const QImage& image);
    int slideCount() const { return slides_.size(); }

    // Clamped to the slides there are.
    void setCenterIndex(int index);
    int centerIndex() const { return center_; }

    void setBackgroundColor(const QColor& color);

    // Where slide index is drawn with the current centre; empty when it is not drawn.
    QRect slideRect(int index) const;

signals:
    void currentSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void browseTo(int index);
    int slideAt(const QPoint& point) const;
    QVector<int> paintOrder() const;

    QVector<QImage> slides_;
    int center_ = 0;
    QColor background_ = Qt::black;
};
