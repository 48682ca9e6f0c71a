#pragma once

#include "GuideStep.h"
#include "ui_SettingStep2.h"

#include <QBasicTimer>

// The wizard's OE-polarity step. While its box is ticked and no answer is chosen,
// the screen alternates every four seconds between status 1 (OE polarity 1) and
// status 2 (polarity 0); the operator answers which status is brighter, which
// sets the polarity and stops the alternation. With the box unticked the two
// status buttons set the polarity directly. The polarity last sent is the step's
// finding.
class Step3Widget : public GuideStep {
    Q_OBJECT
public:
    enum Answer { NoneChange = 0, Status1Brighter = 1, Status1Darker = 2 };
    static constexpr int kAlternateMs = 4000;

    explicit Step3Widget(QWidget* parent);
    ~Step3Widget() override;

    const Ui::SettingStep2& form() const { return ui; }

public slots:
    void previousStep();
    void nextStep();
    void comBoxChanged(int id);
    void slotRadioChange(bool checked);
    // One tick of the alternation.
    void alternateStatus();

protected:
    void timerEvent(QTimerEvent* event) override;
    void onCancelled() override;

private:
    static void sendOEPolarity(int polarity);

    Ui::SettingStep2 ui;
    bool m_autoChange = true;
    QBasicTimer m_alternation;
};
