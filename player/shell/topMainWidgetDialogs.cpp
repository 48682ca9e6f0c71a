// The main window's services around its screens: the background picture chooser,
// the tool windows of the menu, the screen display test, showing the output
// windows again, pop-ups placed beside the output window, dragging the frameless
// hub and files dropped onto it.
#include "topMainWidget.h"

#include "BgPixSettingPanel.h"
#include "ConfiguratorLink.h"
#include "DisplayRefreshSetting.h"
#include "DisplayScreenWidget.h"
#include "GlobalPlayerWidget.h"
#include "IAssistantScreens.h"
#include "IP7Bar.h"
#include "LinkRecords.h"
#include "PlayLogWidget.h"
#include "ProjectState.h"
#include "TimingCommandWidget.h"
#include "controlEditWidget.h"
#include "playback/DisplayDevice.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

namespace {

// Number of the built-in picture shown when the chosen one can't be read or none is remembered.
constexpr int kFallbackPicture = 1;

// Gives 1 as ":/main_page/icons/bgpix1.png" and 3 as ":/main_page/icons/bgpix3.jpg"; number 1
// alone is a png. changeScreenBackPixmap reads the number back out of such a path, so the
// "main_page" folder and the five letters before the number must stay as they are.
QString builtInPicture(int index)
{
    return QStringLiteral(":/main_page/icons/bgpix%1.%2").arg(index).arg(index == 1 ? "png" : "jpg");
}

} // namespace

// Opens the chooser with the current screen's picture selected, told apart by parts of its path. A
// built-in picture is passed as its number, any other file as -1 with its path. Without a current
// screen the path is empty and takes the last branch.
void topMainWidget::changeScreenBackPixmap()
{
    BgPixSettingPanel* chooser = BgPixSettingPanel::instance();
    // The chooser is one shared instance, so connections from an earlier opening are still there.
    // Left in place, they would run each slot once more for every time the chooser was opened.
    disconnect(chooser, nullptr, this, nullptr);
    connect(chooser, &BgPixSettingPanel::currentCenterPixChanged, this, &topMainWidget::slotCurrentCenterPixChanged);
    connect(chooser, &BgPixSettingPanel::signalBackPixChanged, this, &topMainWidget::backPixChanged);
    connect(chooser, &BgPixSettingPanel::LEDScreenBackPixChanged, this, &topMainWidget::ScreenBackPixChanged);
    const QString path =
        m_currentDevice ? QDir::toNativeSeparators(QString::fromStdString(m_currentDevice->data().BackPixPath)) : QString();
    if (path.contains(QLatin1String("meigui"))) {
        chooser->setBackPixMode(kFallbackPicture, QString());
    } else if (path.contains(QLatin1String("main_page"))) {
        // "bgpix<N>.<suffix>": the number starts at the file name's sixth character.
        const QString name = QFileInfo(path).fileName();
        // In "bgpix12.jpg" the dot is at position 7, so two characters from position 5 are taken
        // and give 12. A name without a number there gives 0.
        chooser->setBackPixMode(name.mid(5, name.indexOf('.') - 5).toInt(), QString());
    } else {
        if (GlobalPlayerWidget* window = globalPlayerWidget())
            window->applyBackPixPath(path);
        chooser->setBackPixMode(-1, path);
        chooser->setCurrentBackPix(-1, path);
    }
    chooser->show();
}

// The path wins over the index when both are given. Index 3 with an empty path remembers
// bgpix3.jpg, which the last step then reads back and sets again; index -1 with an empty path sets
// the remembered picture, or the fallback if there is none.
void topMainWidget::backPixChanged(int index, QString path, bool hide)
{
    GlobalPlayerWidget* window = globalPlayerWidget();
    // The file is decoded just to see whether it is a picture. If not, the fallback is applied but
    // not remembered, and the early return leaves the chooser open and the save flag unsent.
    if (!path.isEmpty() && QImage(path).isNull()) {
        if (window)
            window->applyBackPixPath(builtInPicture(kFallbackPicture));
        return;
    }
    // Setting the remembered path applies it too.
    if (index >= 0 && window)
        window->setBackPixPath(builtInPicture(index));
    if (!path.isEmpty() && window) {
        window->applyBackPixPath(path);
    } else if (window) {
        const QString remembered = window->backPixPath();
        window->setBackPixPath(remembered.isEmpty() ? builtInPicture(kFallbackPicture) : remembered);
    }
    // Only a choice that also closes the chooser is reported as a change; earlier ones just show
    // the picture.
    if (hide) {
        BgPixSettingPanel::instance()->hide();
        emit changeSaveFlag(true);
    }
}

// Applies the picture itself before passing it on, because ScreenBackPixChanged does so only when
// there is a current screen.
void topMainWidget::slotCurrentCenterPixChanged(int index)
{
    const QString path = builtInPicture(index);
    if (GlobalPlayerWidget* window = globalPlayerWidget())
        window->applyBackPixPath(path);
    ScreenBackPixChanged(path);
}

// Stores the path in the screen's own data, from which changeScreenBackPixmap selects the picture
// at the next opening. The change is reported even when no screen is there to take it.
void topMainWidget::ScreenBackPixChanged(QString path)
{
    if (m_currentDevice) {
        m_currentDevice->data().BackPixPath = path.toStdString();
        if (GlobalPlayerWidget* window = globalPlayerWidget())
            window->applyBackPixPath(path);
    }
    emit changeSaveFlag(true);
}

void topMainWidget::slotOpenDisplayRefreshSetting()
{
    if (!m_displayRefreshDialog)
        m_displayRefreshDialog = new DisplayRefreshSetting;
    m_displayRefreshDialog->chooseFramePeriod(m_ledSystem);
}

void topMainWidget::slotOpenPlayLogWidget()
{
    if (!m_playLogWidget)
        m_playLogWidget = new PlayLogWidget(*m_dialogs);
    m_playLogWidget->show();
}

// The window is made at the first opening and kept, so its dialogs and command timer are handed
// over only then, while the table is refilled at each opening.
void topMainWidget::slotOpenTimingCommandSetting()
{
    if (!m_timingCommandWidget) {
        m_timingCommandWidget = new TimingCommandWidget;
        m_timingCommandWidget->setDialogs(*m_dialogs);
        m_timingCommandWidget->setCommandTimer(m_deviceManager ? &m_deviceManager->commandTimer() : nullptr);
    }
    m_timingCommandWidget->slotRefershTableTree();
    m_timingCommandWidget->show();
    m_timingCommandWidget->raise();
}

// Sends the configurator one rectangle per screen view: the view's position with the size
// configured for its screen number, not the size of the view itself. Without a connection nothing
// is sent, but the output window and the assistants are still hidden; showAllScreen brings them
// back.
void topMainWidget::openScreenDisplayTest(int kind)
{
    m_configuratorLink->ensureConfigurator();
    if (m_configuratorLink->isConnected()) {
        QList<QRect> views;
        for (const DisplayScreenWidget* view : qAsConst(m_screenViews))
            views << QRect(view->pos(), QSize(screenWidth(view->screenNumber()), screenHeight(view->screenNumber())));
        sendToConfigurator(LinkRecords::screenTest(static_cast<quint16>(kind), views));
    }
    if (m_outputWindow)
        m_outputWindow->hide();
    if (m_p7Bar)
        m_p7Bar->setScreenButtonText(false);
    if (m_assistants)
        m_assistants->setAssistantsVisible(false);
    m_screensHidden = !isVisible();
}

void topMainWidget::showAllScreen()
{
    if (m_p7Bar)
        m_p7Bar->setScreenButtonText(true);
    if (m_outputWindow)
        m_outputWindow->show();
    if (m_currentScreenView) {
        // Hidden and shown again, it comes back on top.
        m_currentScreenView->hide();
        m_currentScreenView->show();
        m_currentScreenView->raise();
    }
    if (m_assistants)
        m_assistants->setAssistantsVisible(true);
}

// Puts the widget's left edge at the container's right edge and its top at the container's middle,
// then pulls it back where the desktop ends. With a container at 100,100 of 400x300, a 200x150
// widget on 1920x1080 goes to 500,250. Were the container's right edge at 1800, only 120 would be
// left, so x becomes 1920 - 200 = 1720.
QPoint topMainWidget::besideContainer(const QRect& container, const QSize& widget, const QSize& desktop,
                                      const QPoint& own)
{
    const int ax = container.x() + container.width();
    const int ay = container.y() + container.height() - container.height() / 2;
    const int ww = widget.width();
    const int wh = widget.height();
    const int dw = desktop.width();
    const int dh = desktop.height();
    if (ww < dw && wh < dh)
        return {dw - ax >= ww ? ax : dw - ww, dh - ay >= wh ? ay : dh - wh};
    // Too wide for the desktop: the right edges are aligned and the left part is cut off. A width
    // of 2000 on 1920 gives x = -80. The next case does the same with the bottom edges of a widget
    // that is too high.
    if (ww > dw && wh < dh)
        return {dw - ww, ay};
    if (ww < dw && wh > dh)
        return {ax, dh - wh};
    // Reached when the widget is larger both ways, and also when its width or height exactly
    // equals the desktop's, since the comparisons above are strict.
    return own;
}

void topMainWidget::placeBesideContainer(QWidget* widget)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!widget || !m_outputWindow || !primary)
        return;
    widget->move(besideContainer(m_outputWindow->geometry(), widget->size(), primary->size(), widget->pos()));
}

// Keeps the window's place and the cursor's at the press; mouseMoveEvent works from these two and
// not from the last step, so rounding or skipped moves can't add up. A window at 100,50 pressed at
// 300,200 goes to 120,40 when the cursor reaches 320,190.
void topMainWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragStartPos = pos();
    m_pressGlobalPos = mapToGlobal(event->pos());
}

void topMainWidget::mouseMoveEvent(QMouseEvent* event)
{
    // An exact comparison: with a second button held as well, the hub stays where it is.
    if (event->buttons() == Qt::LeftButton)
        move(m_dragStartPos + (event->globalPos() - m_pressGlobalPos));
}

void topMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressGlobalPos = mapToGlobal(event->pos());
}

// Leaving the event unaccepted refuses the drag, so while playing no files can be dropped.
void topMainWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_playing)
        return;
    if (geometry().contains(mapToParent(event->pos())) && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void topMainWidget::dropEvent(QDropEvent* event)
{
    if (!geometry().contains(mapToParent(event->pos())))
        return;
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls()) {
        const QString text = data->html().isEmpty() ? data->text() : data->html();
        if (!text.isEmpty())
            m_dialogs->warning(nullptr, tr("hint"), tr("Text can't be inserted now."));
        return;
    }
    // toLocalFile gives an empty string for a URL that is no local file, so web links are left out
    // of the list.
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths << path;
    }
    emit filesDropped(paths);
    if (m_projectState)
        m_projectState->setSaved(false);
}
