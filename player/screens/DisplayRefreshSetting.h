#pragma once

#include <QDialog>

class LedSystem;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Display Refresh": the operator picks the frame period of the screen output,
// the time in milliseconds the frame loops aim to leave between two frames.
class DisplayRefreshSetting : public QDialog {
    Q_OBJECT
public:
    explicit DisplayRefreshSetting(QWidget* parent = nullptr);

    // Selects the entry of that period, or "15" when there is none.
    void setRefreshValue(int value);
    int refreshValue() const;

    // Opens on the system's period and, on "OK" only, makes the chosen one its period.
    // Returns the dialog's result.
    int chooseFramePeriod(LedSystem& system);

    QComboBox* refreshBox() const { return comboBox_refresh; }
    QPushButton* okButton() const { return pBtn_OK; }
    QPushButton* cancelButton() const { return pBtn_Cancel; }

public slots:
    void slotChangeDisplayRefresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    // The title, captions and entries in the language chosen.
    void retranslate();

    QGroupBox* groupBox_refresh = nullptr;
    QLabel* label_refresh = nullptr;
    QComboBox* comboBox_refresh = nullptr;
    QPushButton* pBtn_OK = nullptr;
    QPushButton* pBtn_Cancel = nullptr;
};
