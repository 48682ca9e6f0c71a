#pragma once

#include <QWidget>

// A see-through overlay that marks page ends: red dotted lines 2 pixels inside the
// right edge of one page column and the bottom of every page. The table editor lays
// it over its table, transparent for the mouse, with the edited window's size as
// page size.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent = nullptr);

    void setPageSize(int width, int height);
    // Places the widget at (x, y), never smaller than one page.
    void setLineGeometry(int x, int y, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pageWidth_ = 256;
    int pageHeight_ = 128;
};
