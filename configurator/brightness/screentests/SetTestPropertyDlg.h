#pragma once

#include "SetTestPropertyDlgForm.h"

#include <QDialog>

// The display test's options: the grid line distances (2 to 256) and the module
// size (2 to 2048). A value outside a range is shown, and read back, at its
// nearest end.
class SetTestPropertyDlg : public QDialog {
    Q_OBJECT
public:
    explicit SetTestPropertyDlg(QWidget* parent);

    void connectButtons();
    void setValues(int widthLines, int heightLines, int widthModule, int heightModule);
    void getValues(int& widthLines, int& heightLines, int& widthModule, int& heightModule) const;

private:
    SetTestPropertyDlgForm m_form;
};
