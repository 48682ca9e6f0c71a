/*
 * Drives the guide from step to step and settles the record at its end. For a step state, runStep
 * shows one modal dialog and stateAfter turns its result into the next state, which goes out by
 * signalGuidSetIndex. The first page and the two end states go to abandon or finishGuide instead.
 * Both of these put the backups back through restoreBackups and send a local copy of the record
 * with sendSetUpEnd, finishGuide after laying the findings over it.
 */
#include "GuideMainPanel.h"

#include "CentralHub.h"
#include "LedScreenBase.h"
#include "PatternStage.h"
#include "Step2Widget.h"
#include "Step3Widget.h"
#include "Step5Widget.h"
#include "VaryDialog.h"

#include <memory>

namespace {

// What a finished guide keeps of the record it built: what the steps found out.
struct Findings {
    int32_t moduleWidth;
    int32_t moduleHeight;
    int32_t displayColours[4];
    uint8_t boxModuleHeight;
    uint8_t boxPhonyType;
    uint8_t oePolarity;
    uint8_t screenDataInvert;
    uint8_t moduleScanType;
    uint8_t chipType;

    // The braces fill the members by position, so this list has to follow their declaration order;
    // two swapped uint8_t fields would still compile.
    static Findings of(const UnitBoxPara& record)
    {
        return {record.moduleWidth,
                record.moduleHeight,
                {record.DisplayColor1, record.DisplayColor2, record.DisplayColor3, record.DisplayColor4},
                record.boxModuleHeight,
                record.boxPhonyType,
                record.oePolarity,
                record.screen_data_invert,
                record.moduleScanType,
                record.chipType};
    }

    // A field not listed here keeps the value record already has, which in finishGuide is the
    // backup's.
    void putInto(UnitBoxPara& record) const
    {
        record.moduleWidth = moduleWidth;
        record.moduleHeight = moduleHeight;
        record.DisplayColor1 = displayColours[0];
        record.DisplayColor2 = displayColours[1];
        record.DisplayColor3 = displayColours[2];
        record.DisplayColor4 = displayColours[3];
        record.boxPhonyType = boxPhonyType;
        record.oePolarity = oePolarity;
        record.screen_data_invert = screenDataInvert;
        record.moduleScanType = moduleScanType;
        record.chipType = chipType;
        // Records handed to the manager carry the scan count itself.
        record.boxModuleHeight = boxModuleHeight == 0 ? 0 : uint8_t(boxModuleHeight + 1);
    }
};

} // namespace

void GuideMainPanel::slotGuidSetIndex(int index)
{
    if (index < AbandonAndClose || index > Finished)
        return;
    switch (index) {
    case AbandonAndClose:
    case FirstPage:
        abandon(index);
        return;
    case Finished:
        finishGuide();
        return;
    default:
        emit signalGuidSetIndex(stateAfter(index, runStep(index)));
    }
}

int GuideMainPanel::runStep(int state)
{
    std::unique_ptr<GuideStep> step;
    // A second, typed pointer to the dialog that step owns, because the colours and the RGB order
    // are read after exec. Non-null marks the colour step.
    VaryDialog* colours = nullptr;
    switch (state) {
    case DataPolarity: {
        auto polarity = std::make_unique<Step2Widget>(this);
        polarity->setRecvCardId(m_recvCardId);
        step = std::move(polarity);
        break;
    }
    case OEPolarity:
        step = std::make_unique<Step3Widget>(this);
        break;
    case Colours:
        colours = new VaryDialog(this, Qt::Dialog | Qt::WindowSystemMenuHint);
        colours->showStepButtons();
        step.reset(colours);
        break;
    default:
        step = std::make_unique<Step5Widget>(this);
    }
    step->exec();
    const int result = step->stepResult();
    // Only Next takes the colours over; after Previous or a cancel the record keeps its values.
    if (colours && result == GuideStep::Next && m_curPara) {
        const Step4ColorData found = colours->statusColors();
        m_curPara->DisplayColor1 = found.color[0];
        m_curPara->DisplayColor2 = found.color[1];
        m_curPara->DisplayColor3 = found.color[2];
        m_curPara->DisplayColor4 = found.color[3];
        // The low four bits stay and the RGB order replaces the high four: chipType 0x23 with
        // order 5 becomes 0x53.
        m_curPara->chipType = uint8_t((m_curPara->chipType & 0x0F) | (colours->rgbOrder() << 4));
    }
    return result;
}

// Moves by one, so the states must be numbered in step order. Going back from Tracing is the
// exception: it leads to Colours in the Intelligent guide and to the first page in other kinds.
int GuideMainPanel::stateAfter(int state, int stepResult) const
{
    switch (stepResult) {
    case GuideStep::Previous:
        if (state == Tracing)
            return m_guideKind == Intelligent ? Colours : FirstPage;
        return state - 1;
    case GuideStep::Next:
        return state + 1;
    default:
        // Cancelled, or closed by Escape.
        return AbandonAndClose;
    }
}

// Callers check m_curPara for null first. The result is a copy, so what they change for the final
// send leaves *m_curPara at its restored values.
UnitBoxPara GuideMainPanel::restoreBackups(QList<UnitBoxPara*>& boxes)
{
    *m_curPara = m_backupPara;
    restoreBoxes(boxes);
    m_backupBoxes.clear();
    return *m_curPara;
}

void GuideMainPanel::sendSetUpEnd(UnitBoxPara& record)
{
    screen().setCurrentUnitboxPara(&record, SendSelectMode::none());
    screen().setUnitBoxSamePara(GuideStep::SetUpEnd);
}

void GuideMainPanel::abandon(int state)
{
    m_hub->getPatternStage()->closeParamSettingWindow();
    LedScreenBase& manager = screen();
    manager.setParaSettingTestState(0, 0, 0);
    QList<UnitBoxPara*>* boxes = manager.getUniboxList();
    if (!m_curPara || !boxes || boxes->isEmpty())
        return;
    UnitBoxPara record = restoreBackups(*boxes);
    // The backup holds the scan count less one, so 15 goes out as 16, while 0 stays 0.
    if (record.boxModuleHeight != 0)
        ++record.boxModuleHeight;
    sendSetUpEnd(record);
    if (state == AbandonAndClose)
        close();
}

void GuideMainPanel::finishGuide()
{
    QList<UnitBoxPara*>* boxes = screen().getUniboxList();
    if (!m_curPara || !boxes || boxes->isEmpty())
        return;
    // Must be read before restoreBackups, which overwrites *m_curPara.
    const Findings findings = Findings::of(*m_curPara);
    UnitBoxPara record = restoreBackups(*boxes);
    findings.putInto(record);
    if (isW1()) {
        record.clkFrequency = kW1ClockFrequency;
        record.grayLevel = 0;
    }
    sendSetUpEnd(record);
    close();
}
