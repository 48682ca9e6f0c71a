#pragma once

#include "AccessCodes.h"
#include "PasswordMode.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// Asks the operator for an access code. When the code is right for the box's mode
// it connects skipNext to what that code opens, hides and emits skipNext(mode);
// otherwise it says so and empties the input. The codes are read from the
// settings at each try, so a changed code counts at once.
class PassWordInputBox : public QDialog {
    Q_OBJECT
public:
    // Connects the box's skipNext to the receiver of a target. The application
    // controller installs one: the box knows the targets, not their windows.
    using Router = std::function<QMetaObject::Connection(PassWordInputBox* box, AccessTarget target)>;
    static void setRouter(Router router);

    PassWordInputBox(QWidget* parent, PasswordMode mode);

    void clearInput();
    PasswordMode mode() const { return m_mode; }
    QLineEdit* lineEdit() const { return m_lineEdit; }
    QPushButton* confirmButton() const { return m_confirmButton; }

signals:
    void skipNext(PasswordMode mode);
    void checkAccessCodeOk();

public slots:
    void checkInputs();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void dropRoutes();

    PasswordMode m_mode;
    QLineEdit* m_lineEdit;
    QPushButton* m_confirmButton;
    class QLabel* m_label;
    bool m_accepted = false;
    QList<QMetaObject::Connection> m_routes;
};
