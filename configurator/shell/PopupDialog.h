#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A fixed-size message with OK and Cancel; the creator runs it modally and reads
// the result.
class PopupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PopupDialog(QWidget* parent = nullptr);

    void setContent(const QString& text);
    // 0 no button, 1 OK, 2 Cancel, 3 both; other values leave the buttons alone.
    void setButtonMode(int mode);
    void setTitle(const QString& title);

    QString content() const;
    QPushButton* okButton() const { return pBtn_ok; }
    QPushButton* cancelButton() const { return pBtn_cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* label_content;
    QPushButton* pBtn_ok;
    QPushButton* pBtn_cancel;
};
