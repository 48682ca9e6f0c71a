#pragma once

#include "SendSelectMode.h"
#include "Step4ColorData.h"
#include "UnitBoxPara.h"
#include "ui_GuideSettingMainPanel.h"

#include <QDialog>
#include <QList>
#include <QString>

class CentralHub;
class GuideStep;
class LedScreenBase;

// The first page and sequencer of the receiving-card set-up wizard. The operator
// describes the module; Next backs up the current record and the unit boxes, sizes
// them for the test, opens the set-up test window at the desktop's top-left corner
// and sends a set-up record to every card. Then the steps run, each a modal
// dialog over this page, in the order of the guide kind: the intelligent guide
// (0) finds the data polarity, the OE polarity and the colour order before the
// point tracing, the quick guide (1) goes straight to the tracing. Finishing keeps
// only the findings in the record (module size, status colours, scan count,
// phony type, polarities, line-decoder option, colour order) and restores the
// boxes; abandoning restores the record and the boxes. In working mode 13 the
// wizard works on the one card whose identifier the opener stores in
// m_recvCardId. The current record belongs to the active manager and is edited in
// place. GUI thread only.
class GuideMainPanel : public QDialog {
    Q_OBJECT
public:
    enum GuideKind { Intelligent = 0, Quick = 1 };
    // The wizard's states, as slotGuidSetIndex takes them.
    enum State {
        AbandonAndClose = -1,
        FirstPage = 0,
        DataPolarity = 1,
        OEPolarity = 2,
        Colours = 3,
        Tracing = 4,
        Finished = 5
    };

    GuideMainPanel(QWidget* parent, int guideKind);
    ~GuideMainPanel() override;

    // In working mode 13 the identifier of the card to set up, stored before exec().
    QString m_recvCardId;

    const Ui::GuideSettingMainPanel& form() const { return ui; }

signals:
    void signalGuidSetIndex(int index);

public slots:
    void nextStep();
    void slotScreenTypeChange();
    void slotGuidSetIndex(int index);
    void slot138Changed(int);

private:
    // The W1 cards' clock during and after a set-up.
    static constexpr int kW1ClockFrequency = 6;

    // The module as the first page describes it.
    struct Module {
        int columns = 0;
        int rows = 0;
        int rowsPerPort = 0;
        int channels = 1;  // data groups of the port type
        int scanCount = 1; // 1 for static
        int option138 = 0;
    };

    void initLists();
    void initFromPara();
    void initConnect();

    bool isW1() const;
    LedScreenBase& screen() const;
    // In mode 13 the box of the card to set up; null when none carries its
    // identifier, and in every other mode (where all boxes are set up).
    UnitBoxPara* targetBox(const QList<UnitBoxPara*>& boxes) const;
    // Backs up the current record and the boxes nextStep sizes: in mode 13 the
    // target box alone.
    void backUp(const QList<UnitBoxPara*>& boxes, const UnitBoxPara* target);
    void restoreBoxes(QList<UnitBoxPara*>& boxes) const;
    // The state a step's result leads to.
    int stateAfter(int state, int stepResult) const;
    // Runs the step of state, and stores the colour step's findings.
    int runStep(int state);
    Module describedModule() const;
    // Sets the current record's scan from the page and fits it (or in mode 13 the
    // target box) and the boxes to whole modules at the origin; the record's
    // width, brought into range.
    int sizeBoxesForTest(QList<UnitBoxPara*>& boxes, UnitBoxPara* target, const Module& module);
    void openTestWindow(const Module& module, int testWidth, int screenWidth, int lines);
    // The record every card gets at the start of the set-up.
    UnitBoxPara setUpRecord(const Module& module, bool dataInverted, bool oeHigh,
                            const Step4ColorData& colours) const;
    // Puts the backed-up record and boxes back; a copy of the record.
    UnitBoxPara restoreBackups(QList<UnitBoxPara*>& boxes);
    // Hands record to the manager and ends the set-up on every card.
    void sendSetUpEnd(UnitBoxPara& record);
    void abandon(int state);
    void finishGuide();

    int m_guideKind;
    CentralHub* m_hub;
    Ui::GuideSettingMainPanel ui;
    UnitBoxPara* m_curPara = nullptr;
    QList<UnitBoxPara> m_backupBoxes;
    UnitBoxPara m_backupPara{};
    // Next found no line per data group after changing the record and the boxes.
    bool m_setUpRefused = false;
};
