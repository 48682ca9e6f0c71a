/*
 * Runs the container window's menus, dragging, background picture and window flags. Whether the
 * host is playing picks the menu, turns dragging off and decides the stacking. The menus are null
 * until initContextMenu has run and the view list is null until it is set from outside, so right
 * clicks, pictures and drags have no effect before then. A press stores a point in pressPoint_,
 * and later moves shift the window by the distance from it.
 */
#include "GlobalPlayerWidget.h"

#include "archive/ProgramFolder.h"
#include "DisplayScreenWidget.h"
#include "IDisplayList.h"
#include "ScreenHost.h"
#include "playback/DisplayDevice.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace {

const char kMenuStyle[] =
    "QMenu {background-color:#2E83CE;font-weight: bold;font-size:14px;color:#ffffff; border-color: #ffffff; "
    "padding: 2px;border: 1px inset #ffffff;}QMenu::item:selected {border-color: darkblue;background: #044e8f;}";

// A monitor's number is its position in the list, counted from 0, so it follows the order the
// display list reports.
QList<MonitorInfo> listMonitors(const IDisplayList& displays)
{
    QList<MonitorInfo> monitors;
    const QVector<DisplayInfo> found = displays.displays();
    for (int index = 0; index < found.size(); ++index) {
        const QRect& g = found[index].geometry;
        monitors.append(MonitorInfo{index, found[index].primary, g.x(), g.y(), g.width(), g.height()});
    }
    return monitors;
}

} // namespace

GlobalPlayerWidget::GlobalPlayerWidget(IScreenHost& host, const IDisplayList& displays, QWidget* parent)
    : QWidget(parent), host_(host), backPixPath_(getDefaultBackPixPath()), monitors_(listMonitors(displays))
{
    // The kind travels through queued connections and signal spies too.
    qRegisterMetaType<GlobalPlayerWidget::ItemType>();
    setObjectName(QStringLiteral("GlobalPlayerWidget"));
    resize(367, 285);
    setWindowTitle(tr("LED Screen"));
    // The window starts beneath others; applyTopMost later replaces these flags as a whole, so the
    // bottom hint does not survive its first call.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
}

GlobalPlayerWidget::~GlobalPlayerWidget() = default;

void GlobalPlayerWidget::placeAt(const QPoint& position)
{
    move(position);
    setGrabPosition(position.x(), position.y());
}

void GlobalPlayerWidget::setBackPixPath(const QString& path)
{
    // Without views the path is not remembered either, so backPixPath keeps its former value.
    if (!views_)
        return;
    applyPicture(path);
    backPixPath_ = path;
}

void GlobalPlayerWidget::applyBackPixPath(const QString& path)
{
    if (views_)
        applyPicture(path);
}

void GlobalPlayerWidget::applyPicture(const QString& path)
{
    const std::string bytes = path.toStdString();
    for (DisplayDevice* screen : host_.deviceList())
        screen->data().BackPixPath = bytes;
    for (DisplayScreenWidget* view : *views_)
        view->setBackgroundPixmap(path);
}

void GlobalPlayerWidget::initContextMenu()
{
    using Slot = void (GlobalPlayerWidget::*)();
    struct Entry {
        const char* text;
        Slot slot;
        bool separatorBefore;
    };
    // The texts stay untranslated here and are only marked for the translation tools; tr looks
    // them up whenever build runs, so one static table serves whichever language is chosen.
    static const Entry kPlayEntries[] = {
        {QT_TR_NOOP("Stop"), &GlobalPlayerWidget::stopCurrentScreen, false},
        {QT_TR_NOOP("Hide"), &GlobalPlayerWidget::hideAllScreen, false},
        {QT_TR_NOOP("ShowMainPanel"), &GlobalPlayerWidget::showMainPanel, false},
    };
    static const Entry kEditEntries[] = {
        {QT_TR_NOOP("Create a plain Episodes"), &GlobalPlayerWidget::addEpisodes, false},
        {QT_TR_NOOP("Create a plain File Window"), &GlobalPlayerWidget::addFileWindow, false},
        {QT_TR_NOOP("Create a simple text Window"), &GlobalPlayerWidget::addSimpletxtWindow, false},
        {QT_TR_NOOP("Create a colored text Window"), &GlobalPlayerWidget::addColoredTxtWindow, false},
        {QT_TR_NOOP("Create a Top Episodes"), &GlobalPlayerWidget::addTopEpisodes, true},
        {QT_TR_NOOP("Create a Top File Window"), &GlobalPlayerWidget::addTopFileWindow, false},
        {QT_TR_NOOP("Create a Top Simple text Window"), &GlobalPlayerWidget::addTopSimpletxtWindow, false},
        {QT_TR_NOOP("Create a Top Colored text Window"), &GlobalPlayerWidget::addTopColoredTxtWindow, false},
        {QT_TR_NOOP("Sub Screen Management ..."), &GlobalPlayerWidget::openSubScreenSetting, true},
        {QT_TR_NOOP("Play"), &GlobalPlayerWidget::playCurrentScreen, true},
        {QT_TR_NOOP("Hide"), &GlobalPlayerWidget::hideAllScreen, false},
    };
    // Taking the pointer by reference lets the first run fill in the member itself, and the auto
    // parameter accepts tables of different lengths.
    auto build = [this](QMenu*& menu, const auto& entries) {
        if (!menu) {
            menu = new QMenu(this);
            menu->setStyleSheet(QString::fromLatin1(kMenuStyle));
            for (const Entry& entry : entries) {
                if (entry.separatorBefore)
                    menu->addSeparator();
                menu->addAction(QString());
            }
        }
        // Counts table entries only, since separators are actions too. In the edit menu action 4
        // is the separator before the fifth entry, so action 5 gets entries[4].
        int next = 0;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Renewing rather than adding keeps a second call from doubling every command,
            // and gives the texts of the language now chosen.
            const Entry& entry = entries[next++];
            action->setText(tr(entry.text));
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, entry.slot);
        }
    };
    build(playMenu_, kPlayEntries);
    build(editMenu_, kEditEntries);
}

void GlobalPlayerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("LED Screen"));
        // Before the menus exist there is nothing to retranslate, and the first initContextMenu
        // will use the language then in force.
        if (playMenu_)
            initContextMenu();
    }
    QWidget::changeEvent(event);
}

void GlobalPlayerWidget::applyTopMost()
{
    // Has to be read first, because setWindowFlags hides the window.
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = Qt::SubWindow | Qt::FramelessWindowHint;
    if (host_.isPlaying())
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (wasVisible) {
        show();
        raise();
    }
}

void GlobalPlayerWidget::showMainPanel()
{
    if (host_.isMainWindowMinimized())
        host_.showMainPanel();
}

void GlobalPlayerWidget::playCurrentScreen()
{
    host_.playCurrentScreen();
}

void GlobalPlayerWidget::stopCurrentScreen()
{
    host_.stopCurrentScreen();
}

void GlobalPlayerWidget::hideAllScreen()
{
    host_.hideAllScreen();
}

void GlobalPlayerWidget::openSubScreenSetting()
{
    host_.openSubScreenSetting();
}

void GlobalPlayerWidget::mousePressEvent(QMouseEvent* event)
{
    const bool playing = host_.isPlaying();
    // A right press leaves pressPoint_ alone, and does nothing at all if the menu has not been
    // built.
    if (event->button() == Qt::RightButton) {
        if (QMenu* menu = playing ? playMenu_ : editMenu_)
            menu->popup(QCursor::pos());
        return;
    }
    if (playing)
        return;
    // Read the press as the moves will be read, so a drag started where no view
    // lies does not jump at its first move; for a press a view handed on this is
    // the point the view has just set.
    if (const std::optional<QPoint> p = dragPosition(event->pos()))
        pressPoint_ = *p;
}

void GlobalPlayerWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (host_.isPlaying() || !host_.screensDraggable())
        return;
    // The point is measured inside the moving window, so pressPoint_ stays fixed during a drag.
    // With a press at (100, 50) and the pointer now at (110, 50), the window moves 10 to the
    // right, after which the pointer reads (100, 50) again.
    if (const std::optional<QPoint> p = dragPosition(event->pos()))
        move(pos() + (*p - pressPoint_));
}

void GlobalPlayerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (host_.isPlaying())
        return;
    pressPoint_ = mapToParent(event->pos());
}

// An empty result makes a press leave pressPoint_ as it was and a move leave the window where it
// is.
std::optional<QPoint> GlobalPlayerWidget::dragPosition(const QPoint& eventPos) const
{
    DisplayDevice* screen = host_.currentDevice();
    if (!screen || !views_ || views_->isEmpty())
        return std::nullopt;
    const int number = screen->data().screenId;
    // Screen numbers start at 1 and list places at 0, so screen 2 uses views_->at(1). mapTo needs
    // the view to lie inside this window, hence the ancestor check.
    if (number < 1 || number > views_->size() || !isAncestorOf(views_->at(number - 1)))
        return std::nullopt;
    return views_->at(number - 1)->mapTo(this, eventPos);
}

#include "moc_GlobalPlayerWidget.cpp"
