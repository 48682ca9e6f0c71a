#pragma once

#include <QWidget>

// The window in which the operator picks the output area on the PC screen. The
// caller makes it without parent, sets its flags, shows it and fixes its size;
// deleting it closes it.
class PlayWinPrint : public QWidget {
    Q_OBJECT
public:
    explicit PlayWinPrint(QWidget* parent = nullptr);
};
