#pragma once

#include <QWidget>

// A form for watching the output: a "Monitor" switch, a display area and a refresh
// period. Nothing reads its controls and nothing draws into the area.
class MonitorOutputWidget : public QWidget {
    Q_OBJECT
public:
    explicit MonitorOutputWidget(QWidget* parent = nullptr);
};
