#pragma once

#include "TipsDialogForm.h"

#include <QDialog>

// The display test's tip window: a frameless box, dragged by the left button,
// that shows the pointer's position and the colour under it. Keys pressed while
// it has the focus go to the display-test window, its parent.
class TipsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TipsDialog(QWidget* parent);

    void setPosition(int x, int y);
    void setColor(const QColor& colour);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A new language retitles the form.
    void changeEvent(QEvent* event) override;

private:
    TipsDialogForm m_form;
    bool m_dragging = false;
    QPoint m_pressPosition;
};
