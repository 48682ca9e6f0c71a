/*
 * Asks how the module shows a white test picture and turns the answer into the data polarity. The
 * list is preset from the first box, and setRecvCardId may replace that with the box of a given
 * card. Next applies the answer and ends the step, unless it is No Change.
 */
#include "Step2Widget.h"

#include "IDialogs.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "UnitBoxPara.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

Step2Widget::Step2Widget(QWidget* parent)
    : GuideStep(parent)
{
    ui.setupUi(this);
    // Comes after setupUi, because it fixes the dialog at the size the form has just set.
    finishSetUp();
    ui.label->setText(tr("Observe the LED module, choose the same display."));
    // The items must keep the order of Answer, since the list index is compared with it directly.
    ui.comboBox->addItems({tr("Display white"), tr("Display black"), tr("No Change")});
    const QList<UnitBoxPara*>* boxes = screen().getUniboxList();
    if (boxes && !boxes->isEmpty())
        selectFrom(*boxes->first());
    connect(ui.btnUp, &QPushButton::clicked, this, &Step2Widget::previousStep);
    connect(ui.btnDown, &QPushButton::clicked, this, &Step2Widget::nextStep);
    connect(ui.btnCancel, &QPushButton::clicked, this, &Step2Widget::cancel);
    showTestColour(Qt::white);
}

Step2Widget::~Step2Widget() = default;

void Step2Widget::selectFrom(const UnitBoxPara& box)
{
    ui.comboBox->setCurrentIndex(box.screen_data_invert != 0 ? DisplayBlack : DisplayWhite);
}

void Step2Widget::setRecvCardId(const QString& id)
{
    if (id.isEmpty())
        return;
    m_recvCardId = id;
    const QList<UnitBoxPara*>* boxes = screen().getUniboxList();
    if (!boxes)
        return;
    // The first box with this identifier decides; if none matches, the choice made in the
    // constructor stands.
    for (const UnitBoxPara* box : *boxes) {
        if (MediaCrate::w1Identifier(*box) == id) {
            selectFrom(*box);
            return;
        }
    }
}

void Step2Widget::nextStep()
{
    const int answer = ui.comboBox->currentIndex();
    if (answer == NoChange) {
        dialogs().information(nullptr, tr("Zerur"),
                              tr("Please check that:\n1\u3001Looking to carry out the operation to ensure the normal "
                                 "communication.\n2\u3001 from the control card to the LED display whether wiring "
                                 "connection is normal.\n3\u3001 The display module, if there is a problem."));
        // No result is recorded, so the step stays open for another answer.
        return;
    }
    LedScreenBase& manager = screen();
    manager.setDataReverse(answer == DisplayBlack ? 1 : 0);
    manager.setOEPolarity(1);
    // Sent last, after both polarities are set, so that the cards get the new values.
    manager.setUnitBoxSamePara(SetUpTesting);
    finish(Next);
}

void Step2Widget::previousStep()
{
    // Clears the white picture before the wizard goes back.
    showTestColour(Qt::black);
    finish(Previous);
}

#include "moc_Step2Widget.cpp"
