#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// Stands in for the driver manager's data-source dialog: lists the ODBC sources
// (user and system) and gives the chosen one's connection string.
class OdbcSourceDialog : public QDialog {
    Q_OBJECT
public:
    explicit OdbcSourceDialog(QWidget* parent = nullptr);

    // Runs the dialog modally; "DSN=<name>" of the chosen source, empty when cancelled or none is chosen.
    static QString chooseConnectionString(QWidget* parent);

    QListWidget* sourceList = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
