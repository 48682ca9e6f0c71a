#pragma once

class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// The form of the card search dialog: send mode, the middle area with the
// adapter choice and the card table, and "OK".
struct SearchMultiFuncCardForm {
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox_sendMode = nullptr;
    QRadioButton* pRadioBtn_network = nullptr;
    QRadioButton* pRadioBtn_sendCard = nullptr;
    QRadioButton* pRadioBtn_serialPort = nullptr;
    QWidget* settingWidget = nullptr;
    QVBoxLayout* settingLayout = nullptr;
    QGroupBox* groupBox_networkSetting = nullptr;
    QGridLayout* networkLayout = nullptr;
    QWidget* netStatus_widget = nullptr;
    QLabel* label_selectNet = nullptr;
    QComboBox* comboBox_SelectNet = nullptr;
    QLabel* label_netState = nullptr;
    QLabel* label_state = nullptr;
    QWidget* funcCard_widget = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pBtn_searchFuncCard = nullptr;
    QPushButton* pBtn_searchOK = nullptr;

    void setupUi(QDialog* dialog);
    // The texts in the current language; the setting box's title and the link state
    // are the dialog's, which know its mode and link.
    void retranslateUi(QDialog* dialog);

private:
    void addSendModeBox(QDialog* dialog);
    void addNetworkWidget();
    void addCardWidget();
};
