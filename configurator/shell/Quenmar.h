#pragma once

#include <QMainWindow>

// The configurator's main window in the windowed run mode.
class Quenmar : public QMainWindow {
    Q_OBJECT
public:
    explicit Quenmar(QWidget* parent = nullptr);

signals:
    void signalEnterHardwareSettingMode();
    void signalChangeLanguage(int language);
};
