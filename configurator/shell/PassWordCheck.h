#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Asks for the password of one player box and accepts only that password (any
// text when the box has none).
class PassWordCheck : public QDialog {
    Q_OBJECT
public:
    PassWordCheck(QWidget* parent, const QString& password);

    void setPlayerName(const QString& name);

    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

public slots:
    void slotBtnOkClicked();
    void slotBtnCancelClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitTo(QSize least);
    void refuse(const QString& text);

    QWidget* m_frame;
    QLabel* m_passwordCaption;
    QLineEdit* m_passwordEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QWidget* m_nameRow;
    QLabel* m_nameCaption;
    QLabel* m_nameLabel;
    QString m_password;
};
