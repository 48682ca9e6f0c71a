/*
 * Cycles four test colours on the screen and turns the operator's answers into four colour indices
 * and a colour order. The checked status button is the only record of which status is showing: the
 * timer and the operator both move it, and the colour is looked up from it. m_statusColors holds
 * the shown colours until Next overwrites it with the answers, which are then sent to the manager
 * with the order derived from them.
 */
#include "VaryDialog.h"

#include "ColorOrderTable.h"
#include "LedScreenBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

QColor colourOfIndex(int index)
{
    static const Qt::GlobalColor kColours[] = {Qt::blue, Qt::green, Qt::red, Qt::black};
    // An index outside 0 to 3, such as the -1 of a list without a selection, gives black.
    return index >= 0 && index < 4 ? QColor(kColours[index]) : QColor(Qt::black);
}

} // namespace

VaryDialog::VaryDialog(QWidget* parent, Qt::WindowFlags flags)
    : GuideStep(parent, flags)
{
    ui.setupUi(this);
    finishSetUp();
    for (QPushButton* button : {ui.pushButton, ui.pushButton_2, ui.pushButton_3})
        button->hide();
    ui.checkBox->setChecked(m_autoChange);
    ui.radioButton->setChecked(true);
    // The answers start as blue, green, red, black while the statuses show red, green, blue, black.
    const int startAnswer[kStatuses] = {m_statusColors.color[2], m_statusColors.color[1], m_statusColors.color[0],
                                        m_statusColors.color[3]};
    // Status 1 shows index 2, red, while its list starts at color[2], which is 0, blue. The list
    // entries must stay in colour-index order, because Next reads the row number as the colour.
    for (int status = 0; status < kStatuses; ++status) {
        answerList(status)->addItems({tr("Blue"), tr("Green"), tr("Red"), tr("Black")});
        answerList(status)->setCurrentIndex(startAnswer[status]);
    }
    // The first colour is shown directly, since setChecked above emits no clicked signal.
    slotSetColor(true);
    for (int status = 0; status < kStatuses; ++status)
        connect(statusButton(status), &QRadioButton::clicked, this, &VaryDialog::slotSetColor);
    connect(ui.pushButton, &QPushButton::clicked, this, &VaryDialog::previousStep);
    connect(ui.pushButton_2, &QPushButton::clicked, this, &VaryDialog::nextStep);
    connect(ui.pushButton_3, &QPushButton::clicked, this, &VaryDialog::cancel);
    connect(ui.checkBox, &QCheckBox::toggled, this, &VaryDialog::slotAutoChange);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &VaryDialog::switchFourColor);
    m_timer->start(m_interval);
    // The manager starts with the shown colours 2, 1, 0, 3; Next replaces them with the answers.
    screen().setStep4ColorData(m_statusColors);
}

VaryDialog::~VaryDialog() = default;

QRadioButton* VaryDialog::statusButton(int status) const
{
    QRadioButton* const buttons[kStatuses] = {ui.radioButton, ui.radioButton_2, ui.radioButton_3, ui.radioButton_4};
    return buttons[status];
}

QComboBox* VaryDialog::answerList(int status) const
{
    QComboBox* const lists[kStatuses] = {ui.comboBox, ui.comboBox_2, ui.comboBox_3, ui.comboBox_4};
    return lists[status];
}

int VaryDialog::checkedStatus() const
{
    // Returns the first checked button as 0 to 3, or -1 when none is checked.
    for (int status = 0; status < kStatuses; ++status)
        if (statusButton(status)->isChecked())
            return status;
    return -1;
}

void VaryDialog::showStepButtons()
{
    // Undoes the hiding done in the constructor; the buttons are connected whether shown or not.
    for (QPushButton* button : {ui.pushButton, ui.pushButton_2, ui.pushButton_3})
        button->show();
}

QColor VaryDialog::colourOfStatus(int status, const QColor& none) const
{
    return status < 0 ? none : colourOfIndex(m_statusColors.color[status]);
}

void VaryDialog::slotSetColor(bool checked)
{
    if (!checked)
        return;
    showTestColour(colourOfStatus(checkedStatus(), Qt::black));
}

void VaryDialog::switchFourColor()
{
    const int status = checkedStatus();
    if (status < 0) {
        showTestColour(QColor());
        return;
    }
    // Wraps from status 4 back to 1: (3 + 1) % 4 is 0. setChecked does not trigger slotSetColor,
    // so the colour has to be shown here.
    const int next = (status + 1) % kStatuses;
    statusButton(next)->setChecked(true);
    showTestColour(colourOfStatus(next, Qt::black));
}

void VaryDialog::slotAutoChange(bool on)
{
    // Ticking the box again gives the current status a full interval before the next change.
    if (on)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

void VaryDialog::nextStep()
{
    // Answers left untouched give 0, 1, 2, 3. The order must be computed after this loop, from the
    // answers and not from the shown colours.
    for (int status = 0; status < kStatuses; ++status)
        m_statusColors.color[status] = answerList(status)->currentIndex();
    m_rgbOrder = ColorOrderTable::sequenceOf(m_statusColors);
    screen().setStep4ColorData(m_statusColors);
    screen().setRGB(m_rgbOrder);
    finish(Next);
}

void VaryDialog::previousStep()
{
    // Setting the polarity alone is not enough for this step: the SetUpTesting call follows it, as
    // it does in the polarity step.
    screen().setOEPolarity(0);
    screen().setUnitBoxSamePara(SetUpTesting);
    finish(Previous);
}

#include "moc_VaryDialog.cpp"
