#pragma once

#include <QLabel>

// A label that emits clicked() on every mouse press, of any button; the press is
// not handed on to the label.
class clickedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
