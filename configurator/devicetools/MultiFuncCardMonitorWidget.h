#pragma once

#include "MulFuncCardReplies.h"

#include <QWidget>

#include <memory>

class CentralHub;
class IClock;
class QTimer;
struct MultiFuncCardMonitorWidgetForm;

// The card dialog's monitor panel: asks the current card for its sensor
// readings (by hand or every 1 to 100 seconds) and shows the reply. It asks
// nothing while a firmware update runs: the update has the line to itself.
class MultiFuncCardMonitorWidget : public QWidget {
    Q_OBJECT
public:
    explicit MultiFuncCardMonitorWidget(QWidget* parent = nullptr);
    ~MultiFuncCardMonitorWidget() override;

    // The clock the arrival time is read from.
    void setClock(const IClock& clock);
    // How long one second of the refresh cycle lasts, in milliseconds.
    void setSecondLength(int ms) { m_secondMs = ms; }
    QTimer* refreshTimer() const { return m_refreshTimer; }
    // Ends the periodic refresh, as "ok" with "Auto Refresh" unticked does.
    void stopAutoRefresh();

public slots:
    void slotRefreshMonitorData();
    void slotRecvMonitorData(FunctionCard_detection record);
    void slotSetRefreshTime();
    void slotEnableSettingWidget(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool firmwareUpdateRuns() const;

    std::unique_ptr<MultiFuncCardMonitorWidgetForm> m_form;
    CentralHub* m_hub = nullptr;
    const IClock* m_clock = nullptr;
    QTimer* m_refreshTimer = nullptr;
    int m_secondMs = 1000;
};
