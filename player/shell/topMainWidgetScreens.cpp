/*
 * Keeps the names, places and flags of existing screens alike in the views, the model and the
 * configuration, and fits the container around them. Views and model screens are paired by their
 * index in m_screenViews and m_deviceList, while screen numbers start at 1. Most lookups go
 * through a uid or a number and do nothing, or return zero, when no view answers to it. Removal
 * first frees a screen from what still uses it, then takes it out of the model, and deletes the
 * views last. The end of the code enlarges an edited window to the whole screen and puts it back.
 */
#include "topMainWidget.h"

#include "ColorLedScreen.h"
#include "ControlScheduling.h"
#include "DisplayScreenWidget.h"
#include "GlobalPlayerWidget.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "ScreenBounds.h"
#include "controlEditWidget.h"
#include "overlay/MaterialSpots.h"
#include "overlay/PPTPlayer.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "system/DisplayDeviceManager.h"

#include <QRegularExpression>

namespace {

QList<QRect> rectsOf(const QList<ColorLedScreen*>& screens)
{
    QList<QRect> rects;
    for (const ColorLedScreen* screen : screens)
        rects.append(screen->screenRect());
    return rects;
}

// These are the places the views have inside their parent, whereas rectsOf gives the rectangles as
// configured.
QList<QRect> geometriesOf(const QList<DisplayScreenWidget*>& views)
{
    QList<QRect> rects;
    for (const DisplayScreenWidget* view : views)
        rects.append(view->geometry());
    return rects;
}

} // namespace

QList<ScreenData> topMainWidget::arrangeScreens(MutilScreenProcess mode)
{
    // Without the output window the views are arranged all the same, with one record each.
    return m_screenArrangement.arrange(mode, m_screenViews, m_outputWindow.data());
}

void topMainWidget::slotMutilScreenGroup(MutilScreenProcess mode)
{
    emit resendScreenList(arrangeScreens(mode));
}

// Works only when list and views are equal in number, because they are paired by index. Any other
// list is ignored whole; adding and removing is left to modifyScreens.
void topMainWidget::resizeWindowSize(QList<ColorLedScreen*>* list)
{
    if (!list || list->isEmpty() || list->size() != m_screenViews.size())
        return;
    for (int k = 0; k < list->size(); ++k) {
        const QRect rect = list->at(k)->screenRect();
        DisplayScreenWidget* view = m_screenViews[k];
        // Switched on just for this one change of rectangle and off again at once, so that later
        // changes do not run with it.
        view->setPropagate(true);
        view->setScreenRect(DisplayScreenWidget::placeInContainer(k + 1, rect));
        view->setPropagate(false);
    }
}

// Takes both place and size from the configured rectangles and leaves m_containerOrigin alone,
// unlike fitContainerToViews.
void topMainWidget::calculateScreenPosition(QList<ColorLedScreen*>* list)
{
    if (!list || list->isEmpty() || !m_outputWindow)
        return;
    const ScreenBounds bounds = boundsOf(rectsOf(*list));
    // The far edges serve as the size, as the configuration program has always measured it.
    m_outputWindow->setGeometry(bounds.minX, bounds.minY, bounds.right, bounds.bottom);
}

void topMainWidget::fitContainerToViews(const QList<DisplayScreenWidget*>& views)
{
    if (views.isEmpty() || !m_outputWindow || m_deviceList.isEmpty())
        return;
    const ScreenBounds bounds = boundsOf(geometriesOf(views));
    const LEDScreenData& first = m_deviceList.first()->data();
    takeContainerOrigin(QPoint(first.screenStartX, first.screenStartY));
    // The place comes from the first screen's start, only the size from the views. Views reaching
    // from 100 to a far edge of 740 give a width of 640.
    m_outputWindow->setGeometry(QRect(m_containerOrigin, QSize(bounds.right - bounds.minX, bounds.bottom - bounds.minY)));
}

// The first screen's start is the container's place on the desktop: the place the
// output comes back to when it plays, or is brought home, too.
void topMainWidget::takeContainerOrigin(const QPoint& origin)
{
    m_containerOrigin = origin;
    m_homePos = origin;
}

// Gives -1 for an unknown uid. setScreenName passes that on unchecked, as nameScreenAt drops an
// index out of range.
int topMainWidget::viewIndexById(const QString& uid) const
{
    for (int i = 0; i < m_screenViews.size(); ++i) {
        if (m_screenViews[i]->screenId() == uid)
            return i;
    }
    return -1;
}

void topMainWidget::setScreenName(const QString& uid, const QString& name)
{
    nameScreenAt(viewIndexById(uid), name);
}

// Names the view and the model's screen together, so that what is shown and what is saved agree. A
// view without a screen at its index is named alone.
void topMainWidget::nameScreenAt(int index, const QString& name)
{
    if (index < 0 || index >= m_screenViews.size())
        return;
    m_screenViews[index]->setName(name);
    if (index < m_deviceList.size())
        m_deviceList[index]->data().name = name.toStdString();
}

QString topMainWidget::nameOf(const DisplayDevice& screen) const
{
    // The made-up name is only returned, not stored: the screen's own name stays empty.
    const std::string& name = screen.data().name;
    return name.empty() ? numberedScreenName(screen.data().screenId) : QString::fromStdString(name);
}

QRegularExpression topMainWidget::givenScreenName(const QString& word)
{
    // The word is escaped, so a dot or bracket in it is taken literally. For "Screen" the pattern
    // matches "Screen" and "Screen12", capturing "" and "12", but not "Screen 12" or "MyScreen1".
    return QRegularExpression(QStringLiteral("^%1(\\d*)$").arg(QRegularExpression::escape(word)));
}

// Swaps the prefix of default names and keeps their number: from "Screen" to "Display", "Screen2"
// becomes "Display2" while "Stage" stays. Views, model and configuration are all renamed, since a
// name left behind in one could later be copied back to the others.
void topMainWidget::renameDefaultScreens(const QString& previousPrefix, const QString& prefix)
{
    if (previousPrefix == prefix)
        return;
    const QRegularExpression defaultName = givenScreenName(previousPrefix);
    const auto renamed = [&](const QString& name) {
        const QRegularExpressionMatch match = defaultName.match(name);
        return match.hasMatch() ? prefix + match.captured(1) : name;
    };
    for (DisplayScreenWidget* view : qAsConst(m_screenViews))
        view->setName(renamed(view->name()));
    for (DisplayDevice* screen : qAsConst(m_deviceList))
        screen->data().name = renamed(QString::fromStdString(screen->data().name)).toStdString();
    LedScreenManager* configuration = LedScreenProcess::instance()->ledScreenManager();
    if (configuration && configuration->screenList()) {
        for (ColorLedScreen* screen : qAsConst(*configuration->screenList()))
            screen->setLedName(renamed(screen->ledName()));
    }
    if (m_editWidget)
        m_editWidget->retitleScreenCombo(m_deviceList);
}

void topMainWidget::setScreenGeometry(const QString& uid, const QRect& rect)
{
    const int index = viewIndexById(uid);
    if (index >= 0)
        m_screenViews[index]->setScreenRect(rect);
}

// Number 0 stands for any screen and gives the first view. Null is returned if none fits, which
// screenWidth and screenHeight turn into 0.
const DisplayScreenWidget* topMainWidget::viewByNumber(int number) const
{
    for (const DisplayScreenWidget* view : m_screenViews) {
        if (number == 0 || view->screenNumber() == number)
            return view;
    }
    return nullptr;
}

int topMainWidget::screenWidth(int number) const
{
    const DisplayScreenWidget* view = viewByNumber(number);
    return view ? view->width() : 0;
}

int topMainWidget::screenHeight(int number) const
{
    const DisplayScreenWidget* view = viewByNumber(number);
    return view ? view->height() : 0;
}

// Held in three places: the member is the value for screens made later, the data belongs to each
// existing screen, and the views are told directly.
void topMainWidget::setScreensDraggable(bool draggable)
{
    m_screensDraggable = draggable;
    for (DisplayDevice* screen : qAsConst(m_deviceList))
        screen->data().screenIsMove = draggable;
    for (DisplayScreenWidget* view : qAsConst(m_screenViews))
        view->setUnlocked(draggable);
}

void topMainWidget::slotScreenMoveStateChanged(bool draggable)
{
    setScreensDraggable(draggable);
}

void topMainWidget::slotSetScreenCanMovedFlag()
{
    // Answers the configuration's screenCanMovedFlag signal: the value is not returned but left in
    // LedScreenProcess.
    LedScreenProcess::instance()->setScreenMoveFlag(m_screensDraggable);
}

void topMainWidget::slotSetGrabContainerGeometry()
{
    if (m_outputWindow)
        LedScreenProcess::instance()->setContainerRect(m_outputWindow->geometry());
}

GlobalPlayerWidget* topMainWidget::globalPlayerWidget() const
{
    // Null both without an output window and when it is of another class, so callers need a single
    // test.
    return qobject_cast<GlobalPlayerWidget*>(m_outputWindow.data());
}

QString topMainWidget::globalPlayerBackPixPath() const
{
    const GlobalPlayerWidget* global = globalPlayerWidget();
    return global ? global->backPixPath() : QString();
}

void topMainWidget::slotGlobalContainerRaise()
{
    if (GlobalPlayerWidget* global = globalPlayerWidget())
        global->applyTopMost();
}

void topMainWidget::slotGlobalContainerSizeChanged(QRect rect)
{
    if (m_outputWindow)
        m_outputWindow->setGeometry(rect);
}

// Lists the model's screens afresh before removing them, so that none the list has missed stays
// behind.
void topMainWidget::removeAllScreens()
{
    rebuildDeviceList();
    if (!m_deviceList.isEmpty()) {
        // The next screen made without a rectangle takes the first one's size.
        const LEDScreenData& first = m_deviceList.first()->data();
        m_pendingFirstScreenSize = QSize(first.screenWidth, first.screenHeight);
    }
    // The screens let go of their views' windows before the views go.
    for (DisplayDevice* screen : qAsConst(m_deviceList))
        removeScreenFromModel(screen);
    m_deviceList.clear();
    qDeleteAll(m_screenViews);
    m_screenViews.clear();
    // Both pointed at objects that have just been removed; code that tests them for null relies on
    // this.
    m_currentDevice = nullptr;
    m_currentScreenView = nullptr;
}

void topMainWidget::removeScreenFromModel(DisplayDevice* screen)
{
    // Content put over the screens keeps the screens it took until it gives them
    // back, which it must not do to a screen that is gone.
    if (m_spots)
        m_spots->detachDevice(screen);
    if (m_pptPlayer)
        m_pptPlayer->detachDevice(screen);
    ControlScheduling::instance()->forgetScreen(screen);
    // Comes last, as the calls above are still given the device. The manager is used without a
    // test: the screens passed here come from m_deviceList, which is filled only from a manager.
    m_deviceManager->removeDisplayDevice(screen);
}

void topMainWidget::updateAllWindowRects()
{
    rebuildDeviceList();
    for (DisplayDevice* screen : qAsConst(m_deviceList))
        screen->updateWindowRect();
}

void topMainWidget::refreshScreenLists()
{
    rebuildDeviceList();
    m_editWidget->insertComboxItem(&m_deviceList);
    refillScreenSettingDialog();
    m_editWidget->slotSetSelections();
}

void topMainWidget::setGlobalPlayerWidget(GlobalPlayerWidget* window)
{
    // The frames are no longer merged over a window that is given up.
    GlobalPlayerWidget* previous = globalPlayerWidget();
    // Has to be decided before setOutputWindow, while globalPlayerWidget still finds the old
    // window. Setting the same window again keeps the output parent.
    if (previous && previous != window && m_deviceManager)
        m_deviceManager->setOutputParent(nullptr);
    setOutputWindow(window, window ? window->monitorList() : QList<MonitorInfo>());
    giveViewsToContainer();
    // The output window's edit menu adds through the editor once the screens have stopped.
    if (window)
        connect(window, &GlobalPlayerWidget::stopGlobalPlayAndAddByType, this, &topMainWidget::fromScreenMenuGlobalStop,
                Qt::UniqueConnection);
}

namespace {

// The editor's current window and current top window with the record's uid.
template <typename F>
void forEditedWindowsLike(controlEditWidget& editor, const WindowData& record, F f)
{
    // Both pointers may be null or name the same window. In that case f runs on it twice, so f has
    // to give the same result when repeated.
    for (ActContent* window : {editor.currentWindow(), editor.currentTopWindow()}) {
        if (window && window->data().uid == record.uid)
            f(*window);
    }
}

} // namespace

// Overwrites only the borders and the size. x, y, orbWidth and orbHeight are left untouched,
// because restoreWinArea puts the window back from them.
void topMainWidget::maxWinArea(WindowData* record)
{
    if (!record || !m_currentDevice)
        return;
    const LEDScreenData& screen = m_currentDevice->data();
    forEditedWindowsLike(*m_editWidget, *record, [&screen](ActContent& window) {
        // Playing stops before the rectangle changes and starts again after it, so the window runs
        // with the new size.
        window.stopPlay();
        WindowData& data = window.data();
        data.LeftBorder = 0;
        data.TopBorder = 0;
        data.width = screen.screenWidth;
        data.height = screen.screenHeight;
        window.run(true);
    });
    showWindowSelection(nullptr, true);
}

void topMainWidget::restoreWinArea(WindowData* record)
{
    if (!record || !m_currentDevice)
        return;
    // A window of 320 x 240 at 100,50 on a screen of 1024 x 512 was given 0,0 and 1024 x 512 by
    // maxWinArea; here it gets 100,50 and 320 x 240 again.
    forEditedWindowsLike(*m_editWidget, *record, [](ActContent& window) {
        WindowData& data = window.data();
        data.LeftBorder = data.x;
        data.TopBorder = data.y;
        data.width = data.orbWidth;
        data.height = data.orbHeight;
    });
}
