// The main window's screens: made, removed and renewed so that the program model's
// screens, the screen views and the screen configuration stay in step.
#include "topMainWidget.h"

#include "ColorLedScreen.h"
#include "CommonDlgAttrWidget.h"
#include "DisplayScreenWidget.h"
#include "DlgScoreManager.h"
#include "GlobalPlayerWidget.h"
#include "LedScreenConfigFile.h"
#include "LedScreenProcess.h"
#include "ProjectState.h"
#include "ScreenBounds.h"
#include "ScreenHost.h"
#include "ScreenSettingCallBack.h"
#include "ScreenSettingDialog.h"
#include "WindowGeometry.h"
#include "controlEditWidget.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "project/CopyAndPaste.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// A screen made without a rectangle.
const QRect kDefaultScreenRect(0, 0, 512, 512);

// "led.kvcfg" in the folder of a program path.
QString screenConfigBeside(const QString& path)
{
    // A path with no separator gives lastIndexOf -1, so left(0) is empty and the result is the
    // bare file name, looked up in the working directory. On Windows "C:/shows/a.x" becomes
    // "C:\shows\led.kvcfg".
    const QString native = QDir::toNativeSeparators(path);
    return native.left(native.lastIndexOf(QDir::separator()) + 1) + QLatin1String(LedScreenConfigFile::kFileName);
}

// Every window of the screen's acts back inside the screen.
void fitWindowsIntoScreen(DisplayDevice& screen)
{
    // The size is read from the screen's data at the time of the call, so a configuration that may
    // change it has to be loaded first, as prepareScreens does.
    const QSize size(screen.data().screenWidth, screen.data().screenHeight);
    for (Act* act : childrenOf(screen)) {
        for (ActContent* window : childrenOf(*act))
            WindowGeometry::applyFit(window->data(), size);
    }
}

} // namespace

// Fills m_deviceList anew from the manager, in the manager's order. With a source, the rectangles
// configured there are written into the model's screens on the way; without one the screens are
// only listed again. Without a manager the list ends up empty.
void topMainWidget::rebuildDeviceList(const QList<ColorLedScreen*>* source)
{
    m_deviceList.clear();
    if (!m_deviceManager)
        return;
    forEachIn(*m_deviceManager, [this, source](DisplayDevice* screen) {
        LEDScreenData& data = screen->data();
        // Screen ids count from 1 and the source from 0: id 3 reads source->at(2). With only two
        // entries in the source, screen 3 fails the test and keeps the rectangle it had.
        if (source && data.screenId >= 1 && data.screenId <= source->size()) {
            const ColorLedScreen& entry = *source->at(data.screenId - 1);
            data.screenStartX = entry.screenStartX();
            data.screenStartY = entry.screenStartY();
            data.screenWidth = entry.screenWidth();
            data.screenHeight = entry.screenHeight();
        }
        m_deviceList.append(screen);
    });
}

// The view becomes the current one but is not yet in m_screenViews. The callers append it
// themselves, and createScreen counts the views before it does so to find the new number.
DisplayScreenWidget* topMainWidget::newScreenView()
{
    auto* view = new DisplayScreenWidget(screenHost(), m_outputWindow);
    m_currentScreenView = view;
    connect(view, &DisplayScreenWidget::changeCurrentActContentGeometry, m_editWidget->commonDlgAttrWidget(),
            &CommonDlgAttrWidget::modifyArea);
    return view;
}

void topMainWidget::showContainer()
{
    if (!m_outputWindow)
        return;
    // Qt hides a window when its flags change, so show() has to follow even if the container was
    // visible before.
    m_outputWindow->setWindowFlag(Qt::WindowStaysOnTopHint, m_screensTopMost);
    m_outputWindow->show();
}

void topMainWidget::giveViewsToContainer()
{
    GlobalPlayerWidget* global = globalPlayerWidget();
    if (!global)
        return;
    // The list is handed over by its address, so m_screenViews itself has to outlive any use of it
    // by the container. The callers come here again after they have added or removed views.
    global->setScreenWidgetList(&m_screenViews);
    // The screens' output windows live in it: the frames published for the
    // hardware are merged over its client area.
    if (m_deviceManager)
        m_deviceManager->setOutputParent(global->outputParentSink());
}

// Makes the view for a screen the model already has, so the values go from the device's data to
// the view; createScreen goes the other way. The device is not added to m_deviceList here.
int topMainWidget::createScreenView(DisplayDevice* device)
{
    DisplayScreenWidget* view = newScreenView();
    const LEDScreenData& data = device->data();
    view->setScreenRect(DisplayScreenWidget::placeInContainer(
        data.screenId, QRect(data.screenStartX, data.screenStartY, data.screenWidth, data.screenHeight)));
    view->setScreenNumber(data.screenId);
    // The stored colour may have no alpha bits, as createScreen cuts them off. QColor ignores the
    // alpha of a QRgb, so 0xFFFFFF still gives opaque white.
    view->setBackColor(QColor(QRgb(data.backcolor)));
    // A loaded screen keeps the name its file gives it.
    view->setName(nameOf(*device));
    view->setBackPixPath(QString::fromStdString(data.BackPixPath));
    view->setScreenId(QString::fromStdString(data.uid));
    // Both flags are taken over before showContainer, which reads m_screensTopMost.
    m_screensDraggable = data.screenIsMove;
    m_screensTopMost = data.topScreen;
    showContainer();
    device->attachWindow(view->frameSink());
    m_screenViews.append(view);
    // Only screen 1 moves the container, since its start is the container's own place. The starts
    // of the other screens leave the container where it is.
    if (data.screenId == 1) {
        takeContainerOrigin(QPoint(data.screenStartX, data.screenStartY));
        moveOutput(m_containerOrigin);
    }
    return 0;
}

// Makes a view and then a model screen with the view's values. The rectangle comes from the given
// screen, else, for the first view, from the size removeAllScreens remembered, else from the
// default.
void topMainWidget::createScreen(const QString& path, ColorLedScreen* screen)
{
    if (!m_deviceManager)
        return;
    DisplayScreenWidget* view = newScreenView();
    QRect rect = kDefaultScreenRect;
    if (screen) {
        rect = screen->screenRect();
    } else if (m_screenViews.isEmpty() && m_pendingFirstScreenSize.width() > 0) {
        // The remembered size serves once. After a first screen of 1024 x 256 was removed, the
        // next one made without a rectangle is 1024 x 256 at 0,0, and the one after it is 512 x
        // 512 again, as an empty QSize has a width of -1.
        rect = QRect(QPoint(0, 0), m_pendingFirstScreenSize);
        m_pendingFirstScreenSize = QSize();
    }
    // Counted before the view is appended: with two views present the new screen is number 3.
    const int number = m_screenViews.size() + 1;
    view->setScreenRect(DisplayScreenWidget::placeInContainer(number, rect));
    view->setScreenNumber(number);
    view->setBackColor(Qt::white);
    view->setName(numberedScreenName(view->screenNumber()));
    view->show();
    view->raise();
    m_screenViews.append(view);

    DisplayDevice* device = m_deviceManager->createDisplayDevice(nullptr);
    m_currentDevice = device;
    LEDScreenData& data = device->data();
    // The mask drops the alpha byte: 0xFFFFFFFF becomes 0xFFFFFF, which fits a signed int as a
    // positive value.
    data.backcolor = static_cast<int>(QColor(Qt::white).rgb() & 0xFFFFFF);
    data.BackPixPath = view->backPixPath().toStdString();
    data.name = view->name().toStdString();
    data.screenWidth = view->screenSize().width();
    data.screenHeight = view->screenSize().height();
    data.screenId = view->screenNumber();
    // The first screen's start is the container's place, not its view's.
    data.screenStartX = rect.x();
    data.screenStartY = rect.y();
    data.uid = view->screenId().toStdString();
    data.screenIsMove = m_screensDraggable;
    data.topScreen = startSettings().topMost;
    device->attachWindow(view->frameSink());
    m_deviceList.append(device);

    if (!path.isEmpty()) {
        // The load works on m_currentDevice, which was set to the new device above. As data refers
        // to that same device, the view is then placed again by whatever values stand there after
        // the load.
        loadScreenConfigBeside(path);
        view->setScreenRect(DisplayScreenWidget::placeInContainer(
            number, QRect(data.screenStartX, data.screenStartY, data.screenWidth, data.screenHeight)));
    }
    m_editWidget->copyAndPaste()->setCurrentScreen(device);
    giveViewsToContainer();
    emit changeAssistantMainLEDCount();
}

// Needs m_currentDevice to be set. Without a configuration file the screen keeps its values, but
// the output is still moved to the container position they hold.
void topMainWidget::loadScreenConfigBeside(const QString& path)
{
    const QString config = screenConfigBeside(path);
    if (QFileInfo::exists(config))
        loadLedScreenConfig(config);
    const LEDScreenData& data = m_currentDevice->data();
    moveOutput(QPoint(data.containerX, data.containerY));
}

// Either makes one screen or adapts those present. It makes one when there are no screens, or when
// the start-up load gave anything but -3; in the other case an empty path leaves everything as it
// is.
void topMainWidget::prepareScreens(const QString& path, ColorLedScreen* first)
{
    // Screens of the start-up program that is still to be loaded keep their views.
    if (m_deviceList.isEmpty() || m_startupLoadResult != -3) {
        // createScreen has already appended the new device. The rebuild clears the list first, so
        // the device is not listed twice.
        createScreen(path, first);
        rebuildDeviceList();
        return;
    }
    if (path.isEmpty())
        return;
    if (!m_currentDevice)
        m_currentDevice = m_deviceList.first();
    loadScreenConfigBeside(path);
    if (m_currentScreenView)
        m_currentScreenView->setScreenRect(DisplayScreenWidget::placeInContainer(
            m_currentScreenView->screenNumber(), first ? first->screenRect() : kDefaultScreenRect));
    // Fitted last, against the sizes the screens have after the configuration was loaded.
    for (DisplayDevice* screen : qAsConst(m_deviceList))
        fitWindowsIntoScreen(*screen);
}

// Prepares the screens, then makes the last one current and brings the editor, the settings dialog
// and the container up to date with it. With keepList the list stays as prepareScreens left it;
// without it the rectangles in the given list are written into the screens.
void topMainWidget::initScreens(bool keepList, const QString& path, QList<ColorLedScreen*>* list,
                                ColorLedScreen* first)
{
    prepareScreens(path, first);
    if (!keepList)
        rebuildDeviceList(list);
    if (list && !list->isEmpty())
        m_editWidget->insertComboxItem(list);
    if (!m_deviceList.isEmpty()) {
        m_editWidget->clearAttributePanels();
        m_currentDevice = m_deviceList.last();
        // Views and screens are paired by index. If there are fewer views than screens, value()
        // falls back to the view that was current.
        m_currentScreenView = m_screenViews.value(m_deviceList.size() - 1, m_currentScreenView);
        if (m_currentScreenView)
            m_currentScreenView->clearActContents();
    }
    refillScreenSettingDialog();
    if (!m_deviceList.isEmpty()) {
        giveViewsToContainer();
        setCurrentDevice(m_deviceList.last());
        const LEDScreenData& data = m_currentDevice->data();
        // The flags of the last screen count for the whole container and have to be set before
        // showContainer uses them.
        m_screensDraggable = data.screenIsMove;
        m_screensTopMost = data.topScreen;
        showContainer();
        if (!data.BackPixPath.empty())
            backPixChanged(data.screenId, QString::fromStdString(data.BackPixPath), false);
    }
    fitContainerToViews(m_screenViews);
}

void topMainWidget::refillScreenSettingDialog()
{
    if (!m_settingDialog)
        return;
    const QList<LedScreenInfo>& records = *ScreenSettingCallBack::instance()->ledScreenInfoList();
    m_settingDialog->clearScreenTable();
    m_settingDialog->setScreenTable(records);
    m_settingDialog->setLedScreenCount(records.size());
}

// Brings the number of views to count: 4 views and a count of 2 remove two, 2 views and a count of
// 4 add two, equal numbers only renew. Names, container and score dialog follow afterwards, when
// the views are those that stay.
void topMainWidget::modifyScreens(int count, QList<ColorLedScreen*>* list)
{
    // Until the system has started, each call loads the start-up project first. The result is kept
    // because addScreensUpTo and prepareScreens decide by it whether screens are made.
    if (!m_systemStarted)
        m_startupLoadResult = loadStartupProject();
    rebuildDeviceList(list);
    // Saved after the rebuild, so the default configuration holds the first screen's new
    // rectangle.
    if (!m_deviceList.isEmpty())
        saveDefaultLedScreenConfig(m_deviceList.first()->data());
    const int views = m_screenViews.size();
    if (views > count)
        removeScreensFrom(count, list);
    else if (views < count)
        addScreensUpTo(count, list);
    else
        renewScreens(list);
    if (list && !list->isEmpty()) {
        nameViewsAndFitContainer(*list);
        m_editWidget->retitleScreenCombo(m_deviceList);
    }
    giveViewsToContainer();
    if (m_scoreDialog)
        m_scoreDialog->setScreenNames(screenNameList());
}

// Goes from the back so that the indexes still to be visited stay valid: with 4 views and a count
// of 2 it takes index 3, then 2. The same index has to mean the same screen in both lists.
void topMainWidget::removeScreensFrom(int count, QList<ColorLedScreen*>* list)
{
    for (int index = m_screenViews.size() - 1; index >= count; --index) {
        if (index < m_deviceList.size()) {
            DisplayDevice* screen = m_deviceList.takeAt(index);
            if (screen == m_currentDevice)
                m_currentDevice = nullptr;
            // The screen goes before its view, because the view's frame sink was attached to it.
            // The current pointers are cleared on the way so that neither is left pointing at
            // something removed.
            removeScreenFromModel(screen);
        }
        DisplayScreenWidget* view = m_screenViews.takeAt(index);
        if (view == m_currentScreenView)
            m_currentScreenView = nullptr;
        delete view;
    }
    rebuildDeviceList(list);
    m_editWidget->insertComboxItem(&m_deviceList);
    giveViewsToContainer();
    emit changeSaveFlag(false);
    if (!m_deviceList.isEmpty())
        m_editWidget->clearAttributePanels();
    if (m_screenViews.isEmpty())
        return;
    DisplayScreenWidget* last = m_screenViews.last();
    // Screen numbers start at 1, the index passed here at 0: number 2 selects index 1.
    selectScreenAndWindow(last, last->screenNumber() - 1, true);
    last->clearActContents();
}

void topMainWidget::addScreensUpTo(int count, QList<ColorLedScreen*>* list)
{
    rebuildDeviceList(list);
    m_editWidget->clearAttributePanels();
    // Screens of a loaded program are kept as loaded; other results make none.
    if (m_startupLoadResult != 0 && m_startupLoadResult != -1 && m_startupLoadResult != -2)
        return;
    // After a result of 0 initScreens takes the rectangles from the list; after -1 or -2 it leaves
    // the screens' own.
    const bool keep = m_startupLoadResult != 0;
    if (m_screenViews.isEmpty()) {
        if (count == 1)
            initScreens(keep, QString(), list, list ? list->value(0) : nullptr);
        return;
    }
    // Each round makes one screen, so the index keeps pace with the views: from 2 views to a count
    // of 4 it runs through 2 and 3 and makes numbers 3 and 4. Where the list is shorter than
    // count, value() gives null and createScreen chooses the rectangle itself.
    for (int index = m_screenViews.size(); index < count; ++index) {
        initScreens(keep, QString(), list, list ? list->value(index) : nullptr);
        qDebug() << ">>>>>>>>>>added>>>>>>>>>>>" << m_screenViews.size();
    }
    if (m_currentScreenView)
        m_currentScreenView->clearActContents();
}

void topMainWidget::renewScreens(QList<ColorLedScreen*>* list)
{
    rebuildDeviceList(list);
    for (DisplayDevice* screen : qAsConst(m_deviceList))
        screen->updateWindowRect();
    m_editWidget->clearAttributePanels();
    m_editWidget->insertComboxItem(&m_deviceList);
    if (m_currentScreenView)
        m_currentScreenView->clearActContents();
}

// Pairs names and views by index and stops at the shorter of the two lists.
void topMainWidget::nameViewsAndFitContainer(const QList<ColorLedScreen*>& list)
{
    QList<QRect> placed;
    for (int index = 0; index < list.size() && index < m_screenViews.size(); ++index) {
        // The settings dialog names the screens: the screen is saved under the name its view shows.
        nameScreenAt(index, list[index]->ledName());
        DisplayScreenWidget* view = m_screenViews[index];
        // Raised in list order, so where views overlap the later screen lies on top.
        view->raise();
        view->show();
        placed.append(view->geometry());
    }
    if (!m_outputWindow || placed.isEmpty())
        return;
    const ScreenBounds bounds = boundsOf(placed);
    takeContainerOrigin(QPoint(list.first()->screenStartX(), list.first()->screenStartY()));
    // The far edges serve as the size, as for calculateScreenPosition.
    m_outputWindow->setGeometry(QRect(m_containerOrigin, QSize(bounds.right, bounds.bottom)));
}

// Removing the screens first leaves the list empty, so initScreens has to make one. It starts with
// the size of the old first screen, before any configuration beside the last loaded path is
// applied.
void topMainWidget::resetScreensForNewProject()
{
    removeAllScreens();
    initScreens(true, m_projectState ? m_projectState->lastLoadedPath() : QString(), nullptr, nullptr);
    if (m_projectState)
        m_projectState->setSaved(false);
    updateAllWindowRects();
}

void topMainWidget::reloadScreens()
{
    LedScreenManager* manager = LedScreenProcess::instance()->ledScreenManager();
    if (!manager || !manager->screenList())
        return;
    QList<ColorLedScreen*>* list = manager->screenList();
    modifyScreens(list->size(), list);
}

void topMainWidget::connectScreenConfiguration()
{
    // A second connect would make every signal call its slot twice.
    if (m_screenConfigurationConnected)
        return;
    m_screenConfigurationConnected = true;
    LedScreenProcess* relay = LedScreenProcess::instance();
    connect(relay, &LedScreenProcess::signalModifyScreen, this, &topMainWidget::modifyScreens);
    connect(relay, &LedScreenProcess::signalResizeWindowSize, this, &topMainWidget::resizeWindowSize);
    connect(relay, &LedScreenProcess::signalCalculateScreenPosition, this, &topMainWidget::calculateScreenPosition);
    ScreenSettingCallBack* configuration = ScreenSettingCallBack::instance();
    connect(configuration, &ScreenSettingCallBack::screenCanMovedFlag, this, &topMainWidget::slotSetScreenCanMovedFlag);
    connect(configuration, &ScreenSettingCallBack::signalGlobalContainerRaise, this,
            &topMainWidget::slotGlobalContainerRaise);
    connect(configuration, &ScreenSettingCallBack::signalGrabContainerGeometry, this,
            &topMainWidget::slotSetGrabContainerGeometry);
}

void topMainWidget::selectWindowByRect(int left, int top, int right, int bottom)
{
    if (!m_currentDevice)
        return;
    // Right and bottom are the last pixels inside, not the edges after them: left 0 and right 99
    // make a width of 100 and match a window with x 0 and width 100.
    const QRect wanted(QPoint(left, top), QPoint(right, bottom));
    for (Act* act : childrenOf(*m_currentDevice)) {
        for (ActContent* window : childrenOf(*act)) {
            const WindowData& data = window->data();
            if (QRect(data.x, data.y, data.width, data.height) != wanted)
                continue;
            m_editWidget->setCurrentWindow(window);
            if (m_currentScreenView)
                m_currentScreenView->setCurrentActContent(window);
            // The first match wins; further windows with the same rectangle are not looked at.
            return;
        }
    }
}
