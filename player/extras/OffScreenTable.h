#pragma once

#include <QSize>

class QWidget;

// While it lives the table editor's table renders off screen: its container,
// sized to all of the table for rendering, is hidden, so the editor neither grows
// past the desktop nor shows the table over itself. A hidden widget renders as a
// shown one does. The container and the table come back with the sizes they had;
// guards may nest, and the outermost shows the container again.
class OffScreenTable {
public:
    OffScreenTable(QWidget& container, QWidget& table);
    ~OffScreenTable();
    OffScreenTable(const OffScreenTable&) = delete;
    OffScreenTable& operator=(const OffScreenTable&) = delete;

private:
    struct Sizes {
        QSize minimum;
        QSize maximum;
    };
    static Sizes sizesOf(const QWidget& widget);
    static void restore(QWidget& widget, const Sizes& sizes);

    QWidget& container_;
    QWidget& table_;
    const bool containerShown_;
    const Sizes containerSizes_;
    const Sizes tableSizes_;
};
