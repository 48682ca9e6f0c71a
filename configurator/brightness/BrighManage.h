#pragma once

#include <QWidget>

// The brightness and screen-power window. Its slots also work while it is
// hidden: the application controller drives the player's power and brightness
// commands through a hidden one.
class BrighManage : public QWidget {
    Q_OBJECT
public:
    explicit BrighManage(QWidget* parent = nullptr);

public slots:
    void btnOpenClicked();
    void btnShutDownClicked();
    void ScrollRelease(int brightness);
};
