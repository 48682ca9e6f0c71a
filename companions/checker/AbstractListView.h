#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QVariantList>
#include <QWidget>

class QPainter;
class QPropertyAnimation;
class SItem;

// A list of rows of one fixed size that owns its rows, scrolls by dragging and by
// a fling (an animation of its property "areaPos", the top-left of the content
// area), keeps a selection and reports presses, clicks and releases. A press and
// release on one row without a move of 8 pixels is a click; a drag is not. After
// a drag the content snaps to a whole row. Subclasses draw the rows. GUI thread only.
class AbstractListView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPoint areaPos READ areaPos WRITE setAreaPos)
public:
    explicit AbstractListView(QWidget* parent = nullptr);
    ~AbstractListView() override;

    void addItem(SItem* item);
    void clear();
    SItem* item(int index) const;
    int count() const { return items_->size(); }
    bool isItemSelected(int index) const;
    void setItemSelected(int index, bool selected);
    void setItemSize(int width, int height);
    void setFlingEnabled(bool enabled) { flingEnabled_ = enabled; }
    int indexAt(int x, int y) const;
    QRect itemRect(int index) const;
    QPoint areaPos() const { return contentArea_.topLeft(); }
    void setAreaPos(const QPoint& pos);
    void scrollToIndex(int index);
    void updateFirstVisible();
    void updateLayout();
    void startFling(int velocity);

    // Positions of the last press and release, in the parent's coordinates.
    QPoint m_pressPos;
    QPoint m_releasePos;

signals:
    void emitItemStateChanged(QVariantList ls);
    void signalItemClicked(int index);
    void itemStateChanged(int index, bool sel);
    void signalItemPressed(int index);
    void signalItemReleased(int index);
    void signalViewPressed();

protected:
    virtual void paintItem(QPainter* painter, SItem* item, const QRect& rect, bool pressed) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    int m_itemWidth = -1;
    int m_itemHeight = -1;

private:
    struct Sample {
        qint64 timeMs;
        QPoint position;
    };
    bool hasRowSize() const { return m_itemHeight > 0; }
    void dropOldSamples();

    QList<SItem*>* items_;
    int visibleRows_ = 0;
    bool flingEnabled_ = false;
    QRect contentArea_{0, 0, 192, 49};
    QPoint lastPos_;
    QPoint pressOrigin_;
    QRect pressedRect_;
    int firstVisible_ = -1;
    int highlighted_ = -1;
    QPropertyAnimation* animation_ = nullptr;
    QList<Sample> samples_;
    QElapsedTimer clock_;
    bool moved_ = false;
};
