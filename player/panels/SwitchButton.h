#pragma once

#include <QPushButton>

// An on/off switch drawn from the switch pictures. A click flips it and emits
// m_signalStatusChanged with the new status (1 on, 0 off); setChecked, used when a
// panel loads its data, sets it silently. Status and checked state always agree.
class SwitchButton : public QPushButton {
    Q_OBJECT
public:
    explicit SwitchButton(QWidget* parent = nullptr);

    // Hides QAbstractButton::setChecked so that the status follows.
    void setChecked(bool on);
    int status() const { return status_; }

signals:
    void m_signalStatusChanged(int status);

public slots:
    void m_slotStatusChanged();

private:
    int status_ = 0;
};
