/*
 * Starts and ends the screen tests. startTest() picks a test by number; every kind but the display
 * test puts its pattern up through placeTestWindow() and has its panel or notice send keys and
 * settings to the pattern stage. Panels end a test through stopTest(), which sets TestNone and
 * emits testFinish; the constructor ties that signal to screenTestFinish(), which tells the
 * player. The display test has its own window and reports through displayTestClose() instead. The
 * hub must be there before a test is started.
 */
#include "ScreenTestControler.h"

#include "CentralHub.h"
#include "DalmTestDlg.h"
#include "GraylevelTestPanel.h"
#include "GridTestSettingPanel.h"
#include "InterprocessCommunication.h"
#include "PatternStage.h"
#include "ScreenDisplayList.h"
#include "ScreenTestQueryDlg.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>

namespace {

// Null before the first instance() call and again after destroyInstance(), so a later call builds
// a new controller with the default test rectangle.
ScreenTestControler* screenTests = nullptr;

constexpr Qt::WindowFlags kPanelFlags = Qt::Dialog | Qt::WindowSystemMenuHint;

// Centred on the primary screen by the panel's size, not offset by the screen's origin.
void centreOnPrimaryScreen(QWidget* panel)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize area = screen->geometry().size();
    // A 400 x 300 panel on a 1920 x 1080 screen goes to (760, 390). A panel larger than the screen
    // gets negative coordinates and sticks out equally on both sides.
    panel->move((area.width() - panel->width()) / 2, (area.height() - panel->height()) / 2);
}

} // namespace

ScreenTestControler* ScreenTestControler::instance()
{
    if (!screenTests)
        screenTests = new ScreenTestControler;
    return screenTests;
}

void ScreenTestControler::destroyInstance()
{
    delete screenTests;
    screenTests = nullptr;
}

ScreenTestControler::ScreenTestControler()
    : m_displays(std::make_unique<ScreenDisplayList>())
{
    // Sender and receiver are the same object, so the notice goes out during the emit, before the
    // emitting function returns.
    connect(this, &ScreenTestControler::testFinish, this, &ScreenTestControler::screenTestFinish);
}

ScreenTestControler::~ScreenTestControler()
{
    // Deleting a panel ends no test: only a panel hidden while it lives sends the notice.
    delete m_grayLevelPanel;
    delete m_gridPanel;
    delete m_dalmDialog;
    delete m_displayTest;
}

void ScreenTestControler::setTestRects(const QList<QRect>& rects)
{
    // Only stored here: a pattern already up keeps its place until the next placeTestWindow()
    // call.
    if (!rects.isEmpty())
        m_testRect = rects.first();
}

void ScreenTestControler::setDisplayTestPlatform(std::unique_ptr<IDisplayList> displays)
{
    // Takes ownership; the list held before is destroyed at this point.
    m_displays = std::move(displays);
}

void ScreenTestControler::startTest(int kind)
{
    switch (kind) {
    case 0:
        startDisplayTest();
        break;
    case 1:
        startGrayLevelTest();
        break;
    case 2:
        startNoticeTest(TestGrayScan);
        break;
    case 3:
        startDalmTest();
        break;
    case 4:
        startGridTest();
        break;
    case 5:
        startNoticeTest(TestCheckerBlink);
        break;
    default:
        break;
    }
}

PatternStage* ScreenTestControler::patternStage() const
{
    return CentralHub::instance()->getPatternStage();
}

void ScreenTestControler::placeTestWindow(TestMode mode)
{
    // The rectangle is handed over before the mode, so the stage already has the current one when
    // it is told which pattern to use. Ending a test takes the same path with TestNone.
    patternStage()->setTestWindowGeometry(m_testRect);
    patternStage()->slotAddTestWindow(mode);
}

void ScreenTestControler::startDisplayTest()
{
    // A second start while the window exists only shows it again. displayTestClose() clears the
    // pointer, so the next start after a close makes a new window with the list set by then.
    if (!m_displayTest) {
        m_displayTest = new DisplayTesting(CentralHub::instance()->dialogs(), *m_displays);
        connect(m_displayTest, &DisplayTesting::globalTestClosed, this, &ScreenTestControler::displayTestClose);
    }
    m_displayTest->show();
}

void ScreenTestControler::startGrayLevelTest()
{
    // The replaced panel's run ends without a notice: the new run goes on.
    delete m_grayLevelPanel;
    m_grayLevelPanel = new GraylevelTestPanel;
    m_grayLevelPanel->setWindowTitle(tr("Gray Level Test"));
    m_grayLevelPanel->setWindowModality(Qt::ApplicationModal);
    // Flags and modality are set before show(): setWindowFlags() hides a visible widget, and a
    // changed modality takes effect only at the next show.
    m_grayLevelPanel->setWindowFlags(kPanelFlags);
    centreOnPrimaryScreen(m_grayLevelPanel);
    m_grayLevelPanel->raise();
    m_grayLevelPanel->show();
    PatternStage* stage = patternStage();
    // The group's button ids reach the stage unchanged as colour numbers, without the shift that
    // changeColor() makes for the Dalm dialog.
    connect(m_grayLevelPanel->colourGroup(), &QButtonGroup::idClicked, stage,
            &PatternStage::changeColor);
    connect(m_grayLevelPanel->levelBox(), qOverload<int>(&QSpinBox::valueChanged), stage, &PatternStage::changeRGB);
    connect(m_grayLevelPanel, &GraylevelTestPanel::removeTestWindow, this, &ScreenTestControler::stopTest);
    connect(m_grayLevelPanel, &GraylevelTestPanel::funcKeyPressed, stage, &PatternStage::moveTestWidget);
    // Comes last, when the panel's controls are already connected to the stage. show() does not
    // wait, so startTest() returns while this test runs.
    placeTestWindow(TestSolidColor);
}

void ScreenTestControler::startNoticeTest(TestMode mode)
{
    placeTestWindow(mode);
    // The notice runs its own event loop, in which the controller may be deleted. The guarded
    // pointer is then null, and the function must return without touching a member or emitting.
    const QPointer<ScreenTestControler> alive(this);
    showTestNotice(tr("Test is started!"), tr("Close"));
    if (!alive)
        return;
    placeTestWindow(TestNone);
    emit testFinish();
}

void ScreenTestControler::showTestNotice(const QString& text, const QString& buttonText)
{
    // Freed as soon as it is closed; the controller waits in its loop meanwhile.
    ScreenTestQueryDlg notice;
    notice.setButtonText(buttonText);
    notice.setText(text);
    connect(&notice, &ScreenTestQueryDlg::funcKeyPressed, patternStage(), &PatternStage::moveTestWidget);
    // The result is not looked at: pressing the button and closing the window both end the test.
    notice.exec();
}

void ScreenTestControler::startDalmTest()
{
    delete m_dalmDialog;
    m_dalmDialog = new DalmTestDlg;
    m_dalmDialog->setWindowTitle(tr("Dalm Test"));
    m_dalmDialog->setWindowModality(Qt::ApplicationModal);
    m_dalmDialog->setWindowFlags(kPanelFlags);
    // Goes through changeColor() rather than straight to the stage, because the colour number has
    // to be checked and shifted first.
    connect(m_dalmDialog, &DalmTestDlg::switchColor, this, &ScreenTestControler::changeColor);
    connect(m_dalmDialog, &DalmTestDlg::removeTestWindow, this, &ScreenTestControler::stopTest);
    connect(m_dalmDialog, &DalmTestDlg::funcKeyPressed, patternStage(), &PatternStage::moveTestWidget);
    m_dalmDialog->raise();
    placeTestWindow(TestGrayRamp);
    m_dalmDialog->show();
}

void ScreenTestControler::startGridTest()
{
    // A colour chooser of the replaced panel may still be up: the panel leaves before it goes.
    if (m_gridPanel)
        m_gridPanel->retire();
    // The pointer can be overwritten because a retired panel sees to its own deletion.
    m_gridPanel = new GridTestSettingPanel(CentralHub::instance()->dialogs());
    m_gridPanel->setWindowModality(Qt::ApplicationModal);
    m_gridPanel->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    m_gridPanel->setWindowTitle(tr("Grid Test"));
    m_gridPanel->raise();
    m_gridPanel->show();
    connect(m_gridPanel, &GridTestSettingPanel::removeTestWindow, this, &ScreenTestControler::stopTest);
    connect(m_gridPanel, &GridTestSettingPanel::funcKeyPressed, patternStage(), &PatternStage::moveTestWidget);
    placeTestWindow(TestMovingLines);
}

void ScreenTestControler::stopTest()
{
    // The pattern is taken off before testFinish is emitted, so the player hears of the end only
    // after that.
    placeTestWindow(TestNone);
    emit testFinish();
}

void ScreenTestControler::changeColor(int color)
{
    // Shifts Qt's numbers to the stage's, which start at 0: red 7 becomes 0, green 8 becomes 1 and
    // blue 9 becomes 2.
    if (color >= Qt::red && color <= Qt::blue)
        patternStage()->changeColor(color - Qt::red);
}

void ScreenTestControler::screenTestFinish()
{
    InterprocessCommunication::sendTestFinished();
}

void ScreenTestControler::displayTestClose()
{
    screenTestFinish();
    // This slot runs inside the window's own signal, so deletion waits for the event loop.
    // Clearing the pointer at once lets a new test start before then.
    m_displayTest->deleteLater();
    m_displayTest = nullptr;
}

#include "moc_ScreenTestControler.cpp"
