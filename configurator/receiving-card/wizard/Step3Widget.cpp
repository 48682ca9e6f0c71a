/*
 * Sends an OE polarity to the screen manager from a timer tick, a click on a status button or an
 * answer in the list. The tick box decides which of the first two is live, so the two never both
 * send for one change. Each polarity set is followed by setUnitBoxSamePara(SetUpTesting), and
 * Next, Previous and cancelling all stop the timer first.
 */
#include "Step3Widget.h"

#include "LedScreenBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>

Step3Widget::Step3Widget(QWidget* parent)
    : GuideStep(parent)
{
    ui.setupUi(this);
    finishSetUp();
    ui.checkBox->setChecked(m_autoChange);
    ui.radioButton->setChecked(true);
    ui.comboBox->addItems(
        {tr("None change"), tr("Status 1 brighter than status 2"), tr("Status 1 darker than status 2")});
    ui.comboBox->setCurrentIndex(NoneChange);
    connect(ui.radioButton, &QRadioButton::clicked, this, &Step3Widget::slotRadioChange);
    connect(ui.radioButton_2, &QRadioButton::clicked, this, &Step3Widget::slotRadioChange);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Step3Widget::comBoxChanged);
    connect(ui.pushButton, &QPushButton::clicked, this, &Step3Widget::previousStep);
    connect(ui.pushButton_2, &QPushButton::clicked, this, &Step3Widget::nextStep);
    connect(ui.pushButton_3, &QPushButton::clicked, this, &Step3Widget::cancel);
    // The box starts ticked, so slotRadioChange returns early and this click sends nothing. Unless
    // the operator acts sooner, the first polarity goes out with the first tick, as 0 for status
    // 2.
    ui.radioButton->click();
    showTestColour(Qt::white);
    m_alternation.start(kAlternateMs, Qt::CoarseTimer, this);
}

Step3Widget::~Step3Widget() = default;

void Step3Widget::sendOEPolarity(int polarity)
{
    screen().setOEPolarity(polarity);
    screen().setUnitBoxSamePara(SetUpTesting);
}

void Step3Widget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_alternation.timerId())
        alternateStatus();
    else
        GuideStep::timerEvent(event);
}

void Step3Widget::alternateStatus()
{
    // An answer only pauses the alternation: the timer keeps running, so going back to NoneChange
    // resumes it.
    if (!ui.checkBox->isChecked() || ui.comboBox->currentIndex() != NoneChange)
        return;
    const bool toStatus2 = ui.radioButton->isChecked();
    (toStatus2 ? ui.radioButton_2 : ui.radioButton)->click();
    // The click above also ran slotRadioChange, which returned because the box is ticked, so the
    // polarity is sent once, from here.
    sendOEPolarity(toStatus2 ? 0 : 1);
}

void Step3Widget::slotRadioChange(bool)
{
    if (ui.checkBox->isChecked())
        return;
    sendOEPolarity(ui.radioButton->isChecked() ? 1 : 0);
}

void Step3Widget::comBoxChanged(int id)
{
    // The brighter status wins: "darker" means status 2, hence polarity 0. setChecked emits no
    // clicked signal, so slotRadioChange does not run.
    if (id == Status1Brighter || id == Status1Darker) {
        screen().setOEPolarity(id == Status1Brighter ? 1 : 0);
        ui.radioButton->setChecked(true);
    }
    screen().setUnitBoxSamePara(SetUpTesting);
}

void Step3Widget::nextStep()
{
    m_alternation.stop();
    finish(Next);
}

void Step3Widget::previousStep()
{
    // With the timer stopped first, no later tick can replace the 0 sent next.
    m_alternation.stop();
    sendOEPolarity(0);
    finish(Previous);
}

void Step3Widget::onCancelled()
{
    m_alternation.stop();
}

#include "moc_Step3Widget.cpp"
