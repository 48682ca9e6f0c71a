#pragma once

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the player-box password window: the box's SSID, its old and new
// password, and a hint on resetting a forgotten one.
struct PassWordChangeForm {
    static constexpr int kWidth = 347;
    static constexpr int kHeight = 158;

    QLineEdit* editSsid = nullptr;
    QLineEdit* editOldPwd = nullptr;
    QLineEdit* editPwd = nullptr;
    QLabel* labeRetrieve = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* labeWork = nullptr;

    void setupUi(QDialog* window);
};
