#pragma once

#include <QWidget>

// The card firmware update window. Tells its opener when it closes.
class FirmwareUpdate : public QWidget {
    Q_OBJECT
public:
    explicit FirmwareUpdate(QWidget* parent = nullptr);

    int upgradeFileSize() const { return m_fileSize; }
    int processMaxValue() const { return m_processMax; }

signals:
    void signalClosed();

public slots:
    void slotUpgradeFileSize(int size);
    void slotSetProcessMaxValue(int maximum);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int m_fileSize = 0;
    int m_processMax = 0;
};
