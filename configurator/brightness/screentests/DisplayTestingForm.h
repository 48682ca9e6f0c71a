#pragma once

class QWidget;

// The form of the display-test window: a bare window, since it paints everything itself.
struct DisplayTestingForm {
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
