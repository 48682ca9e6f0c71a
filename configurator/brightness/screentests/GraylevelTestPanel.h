#pragma once

#include <QDialog>

class QButtonGroup;
class QSpinBox;

// The grey-level test's panel: the channel (red 0, green 1, blue 2, white 3) and
// its level 0 to 255. The controller connects the group and the spin box to the
// test window; the panel itself reports only that it was hidden, which ends the
// test, and F1 to F8. Escape leaves it open.
class GraylevelTestPanel : public QDialog {
    Q_OBJECT
public:
    explicit GraylevelTestPanel(QWidget* parent = nullptr);

    QButtonGroup* colourGroup() const { return m_colourGroup; }
    QSpinBox* levelBox() const { return m_levelBox; }

    void setVisible(bool visible) override;

signals:
    void removeTestWindow();
    void funcKeyPressed(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QButtonGroup* m_colourGroup;
    QSpinBox* m_levelBox;
};
