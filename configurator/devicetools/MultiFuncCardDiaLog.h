#pragma once

#include <QDialog>

// The multi-function card dialog.
class MultiFuncCardDiaLog : public QDialog {
    Q_OBJECT
public:
    explicit MultiFuncCardDiaLog(QWidget* parent = nullptr);
};
