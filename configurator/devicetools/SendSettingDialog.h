#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

struct SendSettingDialogForm;

// The search window's "Send Card" panel: the sending cards found on the serial
// port and the multi-function cards found behind them, with the two searches.
// It only shows rows; the search window runs the searches when it signals.
class SendSettingDialog : public QWidget {
    Q_OBJECT
public:
    explicit SendSettingDialog(QWidget* parent = nullptr);
    ~SendSettingDialog() override;

    void addSendCardRow(const QStringList& row);
    // Cell 0 is the row's own number; list entry 0 is not shown.
    void addFuncCardRow(const QStringList& row);
    void clearSendCardTable();
    void clearFuncCardTable();

public slots:
    void slotStartFindSendCard();
    void slotStartFindFuncCard();

signals:
    void signalStartFindSendCard();
    void signalStartFindFuncCard();

protected:
    void changeEvent(QEvent* event) override;

private:
    static QStringList sendCardTitles();
    static QStringList cardTitles();

    std::unique_ptr<SendSettingDialogForm> m_form;
};
