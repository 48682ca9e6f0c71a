#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The player's common message and confirmation dialog: a fixed 300 x 99 window
// with a wrapped message and OK / Cancel. Callers make it on their stack with a
// parent, set title, button mode (3 for a question, 1 for a notice) and text, and
// call exec(): 1 after OK, 0 after Cancel or closing the window.
class PopupDialog : public QDialog {
public:
    explicit PopupDialog(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setTitle(const QString& title);
    // 0 no buttons, 1 OK only, 2 Cancel only, 3 both; any other value changes nothing.
    void setButtonMode(int mode);

private:
    void buildForm();

    QLabel* label_content = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_cancel = nullptr;
};
