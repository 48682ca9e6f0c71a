#pragma once

#include "ScreenTestQueryDlgForm.h"

#include <QDialog>

// The notice shown while a grey-level increase or dot-array test runs; closing
// it ends the test. F1 to F8 are passed on to move the test window; no other
// key is handled, so Escape leaves it open.
class ScreenTestQueryDlg : public QDialog {
    Q_OBJECT
public:
    explicit ScreenTestQueryDlg(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setButtonText(const QString& text);

signals:
    void funcKeyPressed(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenTestQueryDlgForm m_form;
};
