#pragma once

#include <QWidget>

#include <memory>

class CentralHub;
struct MultiFuncCardAudioWidgetForm;

// The card dialog's audio panel: switches the current card's audio output with
// the card command 0xC2 and shows the last known state.
class MultiFuncCardAudioWidget : public QWidget {
    Q_OBJECT
public:
    explicit MultiFuncCardAudioWidget(QWidget* parent = nullptr);
    ~MultiFuncCardAudioWidget() override;

    // The int is not used; the icon shows on or off.
    void setFuncCardAudioStatus(int, bool on);
    void setWidgetEnabled(bool enabled);

public slots:
    void slotSetAudioSetting();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MultiFuncCardAudioWidgetForm> m_form;
    CentralHub* m_hub = nullptr;
};
