#pragma once

#include <QPushButton>

// A two-state picture button: each click flips it and reports the new state
// (0 off, 1 on).
class SwitchButton : public QPushButton {
    Q_OBJECT
public:
    explicit SwitchButton(QWidget* parent = nullptr);

    int state() const { return m_state; }

signals:
    void m_signalStatusChanged(int state);

public slots:
    void m_slotStatusChanged();

private:
    int m_state = 0;
};
