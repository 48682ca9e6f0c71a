/*
 * Lets the user set up the grid test and passes each change straight on to the pattern stage. The
 * constructor fills in the starting values and then connects the controls, after which every slot
 * sends its one setting to the stage it gets from the hub at that moment. Colours take a longer
 * path, through a picker that runs its own event loop, so the panel may be retired before the
 * picker returns. Hiding the panel emits removeTestWindow, except when retire does the hiding.
 */
#include "GridTestSettingPanel.h"

#include "CentralHub.h"
#include "ConfiguratorWidgetResources.h"
#include "IDialogs.h"
#include "PatternStage.h"
#include "ScreenTestKeys.h"

#include <QCheckBox>
#include <QIcon>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

constexpr int kMaxDistance = 180;
constexpr int kMaxPeriodMs = 400;

QString startingStyle(const char* colour)
{
    return QStringLiteral("QToolButton{color:white;background:%1;border:2px solid gray;}").arg(QLatin1String(colour));
}

// Decimal, and 0 for an empty or non-numeric text.
int fieldValue(const QString& text)
{
    return text.toInt();
}

} // namespace

GridTestSettingPanel::GridTestSettingPanel(dialogs::IDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_hub(CentralHub::instance())
    , m_dialogs(dialogs)
{
    initConfiguratorWidgetResources();
    setWindowTitle(tr("Grid Test"));
    m_form.setupUi(this);
    // Takes the larger of the form's size and the layout's hint in each direction: 300 by 200 with
    // a hint of 280 by 220 gives 300 by 220.
    setFixedSize(size().expandedTo(sizeHint()));
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));

    // The pairing follows the colour slots, not the button numbers: toolButton_2, _4 and _3 are
    // colours 1, 2 and 3, and toolButton is the background. connectControls has to keep the same
    // pairing.
    const std::pair<QToolButton*, const char*> colourButtons[] = {
        {m_form.toolButton_2, "red"}, {m_form.toolButton_4, "green"}, {m_form.toolButton_3, "blue"},
        {m_form.toolButton, "black"}};
    for (const auto& [button, colour] : colourButtons) {
        button->setText(QString());
        button->setStyleSheet(startingStyle(colour));
    }
    m_form.radioButton->setChecked(true);

    m_form.lineEdit->setValidator(new QIntValidator(0, kMaxDistance, this));
    m_form.lineEdit_2->setValidator(new QIntValidator(0, kMaxPeriodMs, this));
    m_form.lineEdit->setText(QStringLiteral("16"));
    m_form.lineEdit_2->setText(QStringLiteral("200"));
    m_form.checkBox_3->setChecked(true);
    m_form.checkBox_4->setChecked(true);
    // Only now, so that none of the starting values reaches the test window.
    connectControls();
}

// To be called once only: a second call would double the connections, and each change would then
// reach the stage twice.
void GridTestSettingPanel::connectControls()
{
    connect(m_form.toolButton_2, &QToolButton::clicked, this, &GridTestSettingPanel::slotShowColorSettingPanel1);
    connect(m_form.toolButton_4, &QToolButton::clicked, this, &GridTestSettingPanel::slotShowColorSettingPanel2);
    connect(m_form.toolButton_3, &QToolButton::clicked, this, &GridTestSettingPanel::slotShowColorSettingPanel3);
    connect(m_form.toolButton, &QToolButton::clicked, this,
            &GridTestSettingPanel::slotShowBackgroundColorSettingPanel);
    connect(m_form.radioButton, &QRadioButton::toggled, this, &GridTestSettingPanel::singleColorChange);
    connect(m_form.radioButton_3, &QRadioButton::toggled, this, &GridTestSettingPanel::doubleColorChange);
    connect(m_form.radioButton_2, &QRadioButton::toggled, this, &GridTestSettingPanel::threeColorChange);
    connect(m_form.lineEdit, &QLineEdit::textChanged, this, &GridTestSettingPanel::gridSpaceValueChanged);
    connect(m_form.lineEdit_2, &QLineEdit::textChanged, this, &GridTestSettingPanel::gridDrawTimeValueChanged);
    connect(m_form.checkBox, &QCheckBox::toggled, this, &GridTestSettingPanel::horLineChecked);
    connect(m_form.checkBox_2, &QCheckBox::toggled, this, &GridTestSettingPanel::verLineChecked);
    connect(m_form.checkBox_3, &QCheckBox::toggled, this, &GridTestSettingPanel::leftSlantChecked);
    connect(m_form.checkBox_4, &QCheckBox::toggled, this, &GridTestSettingPanel::rightSlantChecked);
    connect(m_form.pushButton, &QPushButton::clicked, this, &QWidget::close);
    m_form.pushButton->setFocus();
    m_form.pushButton->setDefault(true);
}

// Hiding goes through setVisible, which would emit removeTestWindow; the blocker keeps this
// panel's signals quiet meanwhile. The rest is left to m_deletion, because a colour picker opened
// by chooseColour may still be running further up the call stack.
void GridTestSettingPanel::retire()
{
    const QSignalBlocker quiet(this);
    hide();
    m_deletion.retire();
}

// Shared by the four colour slots: button is the one to recolour, and apply is the stage setter
// that receives the choice.
void GridTestSettingPanel::chooseColour(QToolButton* button, void (PatternStage::*apply)(QColor))
{
    // Must be in place before the picker opens and last until this method returns, since the code
    // after the picker still uses members.
    const dialogs::NestedLoopDeletion::Loop chooser(m_deletion);
    const QColor colour = m_dialogs.color(nullptr, QString(), Qt::white);
    // The retired test comes first, as the panel may have been given up while the picker was open.
    // An invalid colour means the picker was cancelled; button and stage then keep their old
    // colour.
    if (m_deletion.retired() || !colour.isValid())
        return;
    button->setStyleSheet(QStringLiteral("color:white;background-color:%1;border:2px solid gray;}").arg(colour.name()));
    (m_hub->getPatternStage()->*apply)(colour);
}

void GridTestSettingPanel::slotShowColorSettingPanel1()
{
    chooseColour(m_form.toolButton_2, &PatternStage::testSetColor1);
}

void GridTestSettingPanel::slotShowColorSettingPanel2()
{
    chooseColour(m_form.toolButton_4, &PatternStage::testSetColor2);
}

void GridTestSettingPanel::slotShowColorSettingPanel3()
{
    chooseColour(m_form.toolButton_3, &PatternStage::testSetColor3);
}

void GridTestSettingPanel::slotShowBackgroundColorSettingPanel()
{
    chooseColour(m_form.toolButton, &PatternStage::testSetBackgroundColor);
}

// A radio button's toggled signal also fires when it is switched off. Acting on true alone means
// that going from one colour to two sends ColorTwo and nothing for the button left behind.
void GridTestSettingPanel::singleColorChange(bool on)
{
    if (on)
        m_hub->getPatternStage()->testSetColorMode(ColorFixed);
}

void GridTestSettingPanel::doubleColorChange(bool on)
{
    if (on)
        m_hub->getPatternStage()->testSetColorMode(ColorTwo);
}

void GridTestSettingPanel::threeColorChange(bool on)
{
    if (on)
        m_hub->getPatternStage()->testSetColorMode(ColorThree);
}

// Runs on every edit, not at the end of typing: replacing the text with 24 sends 2 and then 24,
// and clearing the field sends 0.
void GridTestSettingPanel::gridSpaceValueChanged(const QString& text)
{
    m_hub->getPatternStage()->testSetGridSpace(fieldValue(text));
}

void GridTestSettingPanel::gridDrawTimeValueChanged(const QString& text)
{
    m_hub->getPatternStage()->testSetGridChangeTime(fieldValue(text));
}

// The four line slots differ only in the kind they name. Each passes its own box's state, so kinds
// are switched on and off independently of one another.
void GridTestSettingPanel::horLineChecked(bool on)
{
    m_hub->getPatternStage()->testSetLineType(on, LineHorizontal);
}

void GridTestSettingPanel::verLineChecked(bool on)
{
    m_hub->getPatternStage()->testSetLineType(on, LineVertical);
}

void GridTestSettingPanel::leftSlantChecked(bool on)
{
    m_hub->getPatternStage()->testSetLineType(on, LineRising);
}

void GridTestSettingPanel::rightSlantChecked(bool on)
{
    m_hub->getPatternStage()->testSetLineType(on, LineFalling);
}

void GridTestSettingPanel::setVisible(bool visible)
{
    // Has to be read before the base call. Only a change from visible to hidden emits the signal,
    // so a repeated hide, or one before the first show, stays silent.
    const bool wasVisible = isVisible();
    QWidget::setVisible(visible);
    if (!visible && wasVisible)
        emit removeTestWindow();
}

// Other keys are dropped here: the event stays accepted and the base class is not called, so they
// do not travel on to a parent widget.
void GridTestSettingPanel::keyPressEvent(QKeyEvent* event)
{
    if (isMonitorKey(event->key()))
        emit funcKeyPressed(event->key());
}

#include "moc_GridTestSettingPanel.cpp"
