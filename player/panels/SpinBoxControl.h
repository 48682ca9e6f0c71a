#pragma once

#include <QSpinBox>

// A spin box whose shown leading 0 is replaced rather than typed after: while the
// field shows a value beginning with 0, the first key press (whatever key) only
// empties it, and a 0 cannot be typed into an empty field. Range, step and value
// are set by whoever builds it.
class SpinBoxControl : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
