#pragma once

#include <QDialog>

#include <memory>

class QTimer;
struct FindUpdateDialogForm;

// The progress of a card search: five one-second steps, a log of what was
// found, and a button that stops the search or starts it again.
class FindUpdateDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSteps = 5;
    static constexpr int kTickMs = 1000;

    explicit FindUpdateDialog(QWidget* parent = nullptr);
    ~FindUpdateDialog() override;

    // 1: a sending-card search; 3: a multi-function card search.
    void setFindType(int type) { m_findType = type; }
    int getFindType() const { return m_findType; }
    void clearInfo();
    void appendInfo(const QString& line);
    int step() const { return m_step; }
    QTimer* tickTimer() const { return m_tick; }

public slots:
    // Escape ends the search as "Close" does.
    void reject() override;
    void slotStartFindDevice();
    void slotUpdateProgress();
    void slotStopFindCard();
    void slotCloseUpdateDialog();
    void slotStopFindDevice();

signals:
    void signalStartFindDevice();
    void signalStopFindDevice();

protected:
    // It is kept from one search to the next: a new language renews its texts.
    void changeEvent(QEvent* event) override;

private:
    void setButtonText(const char* text);
    void showButtonText();

    std::unique_ptr<FindUpdateDialogForm> m_form;
    QTimer* m_tick = nullptr;
    int m_findType = 0;
    bool m_stopped = false;
    int m_step = 0;
    // The Stop/Find button's text, untranslated.
    const char* m_buttonText = "Stop";
};
