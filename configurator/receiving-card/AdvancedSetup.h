#pragma once

#include "AdvancedSetupForm.h"

#include <QDialog>
#include <QVector>

class QCPItemLine;
struct UnitBoxPara;

// The advanced driver timing of one receiving-card record: the driver chip, the
// clock high window inside one clock cycle, the strobe window and the break time
// inside the latch width, and the output expansion with its right-mirror bit. Two
// plots draw the clock and strobe windows as square waves and mark the break time.
//
// The dialog keeps no copy: binding a record (setAdvanceValue) brings its timing
// into range and writes it back at once, and every later change goes straight
// into the record, so Close undoes nothing. The record is not owned and must
// outlive the dialog. Until one is bound the controls change nothing.
class AdvancedSetup : public QDialog {
    Q_OBJECT
public:
    explicit AdvancedSetup(QWidget* parent = nullptr);
    ~AdvancedSetup() override;

    void setAdvanceValue(UnitBoxPara* record);

    const AdvancedSetupForm& form() const { return ui; }

public slots:
    void slotClockValueChanged(int value);
    void slotLockWidthChanged(int value);
    void slotLockValueChanged(int value);
    void slotBreakTimeChanged(int value);
    void slotBisectChanged(int position);
    void slotSelectDriverChipVal(uchar val);
    void slotBisectMirrorChanged(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setUpPlots();
    void connectControls();
    void updateClockPlot();
    // Brings the strobe window and break time into the latch width, then draws them.
    void checkLockValue();
    void updateLockPlot(int start, int end, int width);
    void updateBreakPlot(int breakTime);

    AdvancedSetupForm ui;
    UnitBoxPara* m_record = nullptr;
    QCPItemLine* m_breakArrow = nullptr;
    QVector<double> m_clockKeys;
    QVector<double> m_clockValues;
    QVector<double> m_lockKeys;
    QVector<double> m_lockValues;
    QVector<double> m_breakKeys;
    QVector<double> m_breakValues;
};
