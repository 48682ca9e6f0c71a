#pragma once

#include "DalmTestDlgForm.h"

#include <QDialog>

// The Dalm test's dialog: chooses the colour of the ramp (Qt's global colour
// numbers 7 red, 8 green, 9 blue). Hiding it ends the test; F1 to F8 are passed
// on; Escape leaves it open.
class DalmTestDlg : public QDialog {
    Q_OBJECT
public:
    explicit DalmTestDlg(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

signals:
    void switchColor(int colour);
    void removeTestWindow();
    void funcKeyPressed(int key);

public slots:
    void selectColor(bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DalmTestDlgForm m_form;
};
