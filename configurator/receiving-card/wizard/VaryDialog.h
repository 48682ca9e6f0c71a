#pragma once

#include "GuideStep.h"
#include "Step4ColorData.h"
#include "ui_VaryDialog.h"

class QComboBox;
class QRadioButton;
class QTimer;

// The wizard's colour step: the test window shows red, green, blue and black as
// statuses 1 to 4, stepping on every four seconds while the box is ticked; the
// operator tells which colour the module shows in each status. Next turns the
// answers into the module's four status colours and colour order and sends both
// to the manager; the wizard stores them in the current record.
// Colour indices: 0 blue, 1 green, 2 red, 3 black. Its form, named "Dialog", is
// VaryDialog.ui.
class VaryDialog : public GuideStep {
    Q_OBJECT
public:
    static constexpr int kStatuses = 4;

    VaryDialog(QWidget* parent, Qt::WindowFlags flags);
    ~VaryDialog() override;

    void showStepButtons();
    Step4ColorData statusColors() const { return m_statusColors; }
    int rgbOrder() const { return m_rgbOrder; }

    const Ui::Dialog& form() const { return ui; }

public slots:
    void previousStep();
    void nextStep();
    void slotSetColor(bool checked);
    void slotAutoChange(bool on);
    // One tick: the next status is shown.
    void switchFourColor();

private:
    QRadioButton* statusButton(int status) const;
    QComboBox* answerList(int status) const;
    int checkedStatus() const;
    // The colour a status shows; none for no status (-1).
    QColor colourOfStatus(int status, const QColor& none) const;

    Ui::Dialog ui;
    bool m_autoChange = true;
    QTimer* m_timer = nullptr;
    int m_interval = 4000;
    Step4ColorData m_statusColors{{2, 1, 0, 3}};
    int m_rgbOrder = 0;
};
