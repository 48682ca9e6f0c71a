#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Lets the user pick one video capture device from the names the caller supplies
// (setCameraList, then exec(); on 1 currentCamera is the choice).
class CameraInfoDialog : public QDialog {
public:
    explicit CameraInfoDialog(QWidget* parent = nullptr);

    void setCameraList(const QStringList& names);
    // Empty when the list is empty.
    QString currentCamera() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();

    QLabel* label = nullptr;
    QComboBox* comBox_cameraInfo = nullptr;
    QLabel* label_note = nullptr;
    QPushButton* pBtn_OK = nullptr;
    QPushButton* pBtn_Cancel = nullptr;
};
