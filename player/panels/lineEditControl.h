#pragma once

#include <QLineEdit>
#include <QRgb>

// A read-only colour field: it shows the colour set by setColor as its background
// and reports every mouse press (in global coordinates), on which the owning panel
// opens its colour chooser. setColor is silent; sigColorChanged is never emitted
// here and exists for the panels' connections.
class lineEditControl : public QLineEdit {
    Q_OBJECT
public:
    explicit lineEditControl(QWidget* parent = nullptr);

    // Stores the colour and shows it; the alpha channel is not shown.
    void setColor(QRgb color);
    QRgb color() const { return color_; }

signals:
    void sigLineEditClicked(QPoint pos);
    void sigColorChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRgb color_ = qRgb(0, 0, 0);
};
