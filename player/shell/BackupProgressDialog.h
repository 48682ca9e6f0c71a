#pragma once

#include <QDialog>

class QProgressBar;
class QPushButton;
class QTextEdit;

// The small "BackUp" window of a copy job: a progress bar, the job's lines and
// Ok / Cancel. It stays on top and is application-modal while shown.
class BackupProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackupProgressDialog(QWidget* parent = nullptr);

    QProgressBar* progressBar() const { return m_progressBar; }
    QTextEdit* textEdit() const { return m_textEdit; }
    QPushButton* okButton() const { return m_btnOk; }
    QPushButton* cancelButton() const { return m_btnCancel; }

public slots:
    // Shown with Cancel; with OK instead.
    void slotUiShow();
    void slotUiPartShow();
    void slotUiHide();
    void slotProgropbarValue(int value);
    void slotProgropbarMax(int maximum);
    void slotTextedit(const QString& line);
    // Replaces the percent of the last progress line, or starts a new one.
    void slotSetTextedit(const QString& name, int percent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setTexts();
    void moveCursorToEnd();

    QProgressBar* m_progressBar = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
