/*
 * Creates the three windows on demand and passes calls on to them. A test window comes up only
 * through slotAddTestWindow, and each call makes a fresh one, so colours, spacing and other
 * settings have to be sent after it. The wizard and connection-order windows are instead reused
 * while they are open.
 */
#include "PatternStage.h"

#include "ScreenDisplayList.h"

// A null list is replaced here, so later code can dereference m_displays unchecked.
PatternStage::PatternStage(QObject* parent, std::unique_ptr<IDisplayList> displays)
    : QObject(parent)
    , m_displays(displays ? std::move(displays) : std::make_unique<ScreenDisplayList>())
{
}

PatternStage::~PatternStage() = default;

void PatternStage::setTestWindowGeometry(QRect rect)
{
    m_testRect = rect;
}

void PatternStage::slotAddTestWindow(TestMode mode)
{
    // Dropped before the mode is checked, so TestNone or a mode out of range just closes the
    // current window.
    m_testWidget.reset();
    if (mode < TestSolidColor || mode > TestColorDiagonals || mode == TestNone)
        return;
    m_testWidget = std::make_unique<TestWidget>(*m_displays);
    // With no width set, the default square is stored and serves later windows too.
    if (m_testRect.width() == 0)
        m_testRect = QRect(0, 0, kDefaultTestSide, kDefaultTestSide);
    m_testWidget->setGeometry(m_testRect);
    m_testWidget->show();
    m_testWidget->startMode(mode);
}

void PatternStage::changeColor(int type)
{
    if (m_testWidget)
        m_testWidget->changeColor(type);
}

void PatternStage::changeRGB(int value)
{
    if (m_testWidget)
        m_testWidget->changeRGB(value);
}

void PatternStage::removeTestWindow()
{
    m_testWidget.reset();
}

void PatternStage::moveTestWidget(int key)
{
    // Key_F1 maps to display 0 and Key_F3 to 2; a key below F1 gives a negative index, which
    // moveToDisplay ignores.
    if (m_testWidget)
        m_testWidget->moveToDisplay(key - Qt::Key_F1);
}

void PatternStage::testModeChange(TestMode mode)
{
    if (m_testWidget)
        m_testWidget->testModeChange(mode);
}

void PatternStage::testSetBackgroundColor(QColor colour)
{
    if (m_testWidget)
        m_testWidget->setBackgroundColor(colour);
}

void PatternStage::testSetColor1(QColor colour)
{
    if (m_testWidget)
        m_testWidget->setColor(1, colour);
}

void PatternStage::testSetColor2(QColor colour)
{
    if (m_testWidget)
        m_testWidget->setColor(2, colour);
}

void PatternStage::testSetColor3(QColor colour)
{
    if (m_testWidget)
        m_testWidget->setColor(3, colour);
}

void PatternStage::testSetColorMode(ColorChangeMode mode)
{
    if (m_testWidget)
        m_testWidget->setColorMode(mode);
}

void PatternStage::testSetGridChangeTime(int ms)
{
    if (m_testWidget)
        m_testWidget->setGridChangeTime(ms);
}

void PatternStage::testSetGridSpace(int px)
{
    if (m_testWidget)
        m_testWidget->setGridSpace(px);
}

void PatternStage::testSetLineType(bool on, LineType type)
{
    if (m_testWidget)
        m_testWidget->setLineType(on, type);
}

void PatternStage::startTestTimer()
{
    if (m_testWidget)
        m_testWidget->startStepTimer();
}

void PatternStage::stopTestTimer()
{
    if (m_testWidget)
        m_testWidget->stopStepTimer();
}

void PatternStage::openParamSettingWindow(QRect rect)
{
    // A window that is already open keeps its counts; just its geometry is set again.
    if (!m_paramWindow)
        m_paramWindow = std::make_unique<ParamSettingDisplayWindow>(*m_displays);
    m_paramWindow->setGeometry(rect);
    m_paramWindow->show();
}

void PatternStage::closeParamSettingWindow()
{
    m_paramWindow.reset();
}

// The pointer is borrowed: null while no wizard window is open, and dangling once
// closeParamSettingWindow has run.
ParamSettingDisplayWindow* PatternStage::getParaSettingWindow() const
{
    return m_paramWindow.get();
}

void PatternStage::openBoxConnectWindow(QList<CardMessage> cards, QRect rect)
{
    if (!m_boxConnectWindow)
        m_boxConnectWindow = std::make_unique<BoxConnectWindow>();
    // This is QWidget's own setGeometry, so rect is used as given, unlike for the wizard window.
    m_boxConnectWindow->setGeometry(rect);
    m_boxConnectWindow->setCardMessages(cards);
    m_boxConnectWindow->update();
    m_boxConnectWindow->show();
}

void PatternStage::closeBoxConnectWindow()
{
    m_boxConnectWindow.reset();
}

#include "moc_PatternStage.cpp"
