/*
 * Covers one monitor with a frameless window that shows screen test patterns, driven by keys, a
 * context menu and two timers. Pattern, option and toggle choices run through doAction, which
 * carries out the request, records it and repaints. Arrow keys and the gradual timer change
 * m_colour and the offsets directly, since choosing a pattern again through doAction would reset
 * the shift. m_displayMode holds the pattern, m_actionMode the bits of the toggles that are on,
 * and m_optionMode the last key handled. A separate tip window is told the pointer's position and
 * the colour beside it.
 */
#include "DisplayTesting.h"

#include "BrightnessResources.h"
#include "IDialogs.h"
#include "IDisplayList.h"
#include "ScreenTestKeys.h"
#include "SetTestPropertyDlg.h"
#include "TipsDialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimerEvent>

namespace {

// Pixels kept free between the tip and the right and bottom edges of the window.
constexpr int kTipsMargin = 20;
// Negative, so each tick of the gradual timer darkens a solid pattern; from level 0 it goes on at
// kLevelCount - 2.
constexpr int kGradualLevelStep = -2;

// The next or previous pattern key, round from the modules back to grey.
int steppedPattern(int key, int delta)
{
    const int count = DisplayTesting::KeyModules - DisplayTesting::KeyGray + 1;
    // Adding count before the second remainder makes up for C++ giving a negative remainder: one
    // step back from KeyGray gives -1, then count - 1, which is KeyModules. The pattern keys must
    // be consecutive for this.
    return DisplayTesting::KeyGray + ((key - DisplayTesting::KeyGray + delta) % count + count) % count;
}

// The colour a pattern starts with; the ramps keep the current one.
QColor startingColour(int key, const QColor& current)
{
    switch (key) {
    case DisplayTesting::KeyRed:
        return QColor(Qt::red);
    case DisplayTesting::KeyGreen:
        return QColor(Qt::green);
    case DisplayTesting::KeyBlue:
        return QColor(Qt::blue);
    default:
        return DisplayTesting::isRamp(key) ? current : QColor(Qt::black);
    }
}

// The primary monitor, else the first one.
QRect primaryGeometry(const IDisplayList& displays)
{
    const auto monitors = displays.displays();
    for (const DisplayInfo& monitor : monitors) {
        if (monitor.primary)
            return monitor.geometry;
    }
    return monitors.isEmpty() ? QRect() : monitors.first().geometry;
}

int wrappedLevel(int level)
{
    // Brings a level of either sign into 0 to kLevelCount - 1: -1 becomes kLevelCount - 1, and
    // kLevelCount becomes 0.
    return (level % DisplayTesting::kLevelCount + DisplayTesting::kLevelCount) % DisplayTesting::kLevelCount;
}

} // namespace

DisplayTesting::DisplayTesting(dialogs::IDialogs& dialogs, const IDisplayList& displays, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_displays(displays)
{
    initBrightnessResources();
    m_form.setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setGeometry(primaryGeometry(m_displays));
    // Without tracking, move events come only while a button is held, and the tip would not follow
    // the pointer.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    m_menu = new QMenu(this);
    m_desktopMenu = new QMenu(tr("Show Desktop"), this);
    m_tips = new TipsDialog(this);
    // Shown before it is placed, because placeTips reads its width and height, which Qt may settle
    // only at the first show.
    m_tips->show();
    placeTips();
    loadState();
}

QString DisplayTesting::statePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("KVLEDDataV5/displayTest.kvattr");
}

void DisplayTesting::selectAction()
{
    // sender() is null when the slot is called directly, and then nothing happens. The key comes
    // from the property that addMenuAction sets.
    if (const QObject* source = sender())
        doAction(source->property("mKey").toInt());
}

void DisplayTesting::selectAction(bool)
{
    selectAction();
}

// Carries out one key from the menu, the keyboard or the auto-switch timer. The steps depend on
// their order: the action runs first, while m_actionMode still holds the old bits, then the key is
// recorded, and the repaint comes last so that it shows the result.
void DisplayTesting::doAction(int key)
{
    if (isPatternKey(key) || key == KeyPicture) {
        m_offsetX = 0;
        m_offsetY = 0;
        if (isPatternKey(key))
            m_colour = startingColour(key, m_colour);
        // A cancelled choice falls back to the current pattern, which is then recorded as if
        // chosen; a chosen picture leaves m_displayMode alone.
        if (key == KeyPicture && !choosePicture())
            key = m_displayMode;
    } else if (key == KeyNext || key == KeyPrevious) {
        // Recorded here, because KeyNext and KeyPrevious are not pattern keys and the assignment
        // further down skips them.
        m_displayMode = steppedPattern(m_displayMode, key == KeyNext ? 1 : -1);
        m_offsetX = 0;
        m_offsetY = 0;
        m_colour = startingColour(m_displayMode, m_colour);
    } else if (key == KeyOptions) {
        showOptions();
    } else if (key == KeyExit) {
        askToLeave();
    } else if (isActionKey(key)) {
        toggleActions(key);
    }

    m_optionMode = key;
    if (isPatternKey(key))
        m_displayMode = key;
    // For a single bit this is a toggle: with bit value 4, a mode of 6 becomes 2, and the next
    // call makes it 6 again.
    if (isActionKey(key))
        m_actionMode = (m_actionMode & key) ? m_actionMode & ~key : m_actionMode | key;
    // The first monitor key gives index 0; putOnMonitor ignores an index without a monitor.
    if (key >= KeyFirstMonitor && key <= KeyLastMonitor)
        putOnMonitor(key - KeyFirstMonitor);
    pictureChanged();
}

bool DisplayTesting::choosePicture()
{
    m_bmpPath = m_dialogs.openFileName(nullptr, tr("Open"),
                                       QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                       tr("Images (*.bmp)"));
    if (m_bmpPath.isEmpty())
        return false;
    // Whether the picture loads is not examined: an unreadable one leaves the
    // background empty, as a missing one would.
    setAutoFillBackground(true);
    QPalette picture = palette();
    picture.setBrush(QPalette::Window, QBrush(QPixmap(m_bmpPath)));
    setPalette(picture);
    return true;
}

void DisplayTesting::showOptions()
{
    auto* options = new SetTestPropertyDlg(this);
    options->connectButtons();
    options->setValues(m_widthLines, m_heightLines, m_widthModule, m_heightModule);
    // exec() waits in an event loop of its own, so running timers go on meanwhile. The four values
    // are written back only when the dialog was accepted.
    if (options->exec() == QDialog::Accepted)
        options->getValues(m_widthLines, m_heightLines, m_widthModule, m_heightModule);
    options->deleteLater();
}

// Runs inside doAction, which still uses the window after globalTestClosed is emitted, so a
// receiver must not delete it directly in its slot; deleteLater fits. An answer other than Yes or
// No emits nothing and the test goes on.
void DisplayTesting::askToLeave()
{
    // Parented to this window, whose transient it is: window managers keep it above the
    // window, which is itself kept on top, where a parentless box would compete with it.
    const int answer = m_dialogs.choice(this, tr("Query"), tr("Do you want to save the last state?"),
                                        {tr("Yes"), tr("No"), tr("Cancel")}, 0, dialogs::IDialogs::Icon::Question);
    if (answer == 0) {
        // A failed save is only logged: the operator leaves all the same.
        if (!saveState(statePath()))
            qWarning() << "DisplayTesting::askToLeave: the state could not be saved to" << statePath();
        emit globalTestClosed();
    } else if (answer == 1) {
        emit globalTestClosed();
    }
}

void DisplayTesting::toggleActions(int key)
{
    if (key & ActionSystemCursor) {
        m_systemCursor = cursor().shape() == Qt::BlankCursor;
        setCursor(m_systemCursor ? Qt::ArrowCursor : Qt::BlankCursor);
    }
    if (key & ActionAutoSwitch)
        toggleTimer(ActionAutoSwitch, m_autoSwitchTimer, kAutoSwitchMs);
    if (key & ActionGradualChange)
        toggleTimer(ActionGradualChange, m_gradualTimer, kGradualChangeMs);
    if (key & ActionHideTips)
        m_tips->setVisible(!m_tips->isVisible());
}

// Reads the bit before doAction flips it: a set bit means the timer runs and is to stop, a clear
// one that it is to start. Calling this after the flip would turn both cases round.
void DisplayTesting::toggleTimer(int bit, int& timerId, int intervalMs)
{
    if (m_actionMode & bit) {
        if (timerId != 0)
            killTimer(timerId);
        // 0 marks a stopped timer, which timerEvent tests for.
        timerId = 0;
    } else {
        timerId = startTimer(intervalMs, Qt::CoarseTimer);
    }
}

void DisplayTesting::putOnMonitor(int index)
{
    const auto monitors = m_displays.displays();
    if (index < 0 || index >= monitors.size())
        return;
    setGeometry(monitors.at(index).geometry);
    placeTips();
}

void DisplayTesting::placeTips()
{
    // The tip is placed in screen coordinates, hence the window's own corner. On a 1920 x 1080
    // monitor at (1920, 0), a tip of 200 x 100 goes to x = 1920 + 1700 = 3620 and y = 960.
    m_tips->move(geometry().topLeft()
                 + QPoint(width() - m_tips->width() - kTipsMargin, height() - m_tips->height() - kTipsMargin));
}

void DisplayTesting::stepPattern(int delta)
{
    doAction(steppedPattern(m_displayMode, delta));
}

// Changes just the channels the pattern uses: all three for grey, one for red, green or blue. In
// other modes the colour stays.
void DisplayTesting::stepLevel(int delta)
{
    int red = m_colour.red();
    int green = m_colour.green();
    int blue = m_colour.blue();
    if (m_displayMode == KeyGray || m_displayMode == KeyRed)
        red = wrappedLevel(red + delta);
    if (m_displayMode == KeyGray || m_displayMode == KeyGreen)
        green = wrappedLevel(green + delta);
    if (m_displayMode == KeyGray || m_displayMode == KeyBlue)
        blue = wrappedLevel(blue + delta);
    m_colour = QColor(red, green, blue);
}

// The arrow keys: the level of a solid pattern, the shift of the moving ones.
void DisplayTesting::shiftForKey(int key)
{
    const int mode = m_displayMode;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const int step = forward ? 1 : -1;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (isSolidPattern(mode)) {
            // The sign turns round: Up gives a step of -1 and so raises the level by 1, while Down
            // lowers it.
            stepLevel(-step);
        } else if (mode == KeyDecliningLines) {
            m_offsetY += step;
            m_offsetX += step;
        } else if (mode == KeyRowLines) {
            m_offsetY += step;
            m_offsetX = 0;
        } else if (mode == KeyGrid) {
            m_offsetY += step;
        }
        return;
    }
    if (isRamp(mode)) {
        // Right lowers the offset of a ramp, whereas the lines and the grid below raise theirs.
        m_offsetX -= step;
    } else if (mode == KeyDecliningLines) {
        m_offsetY += step;
        m_offsetX += step;
    } else if (mode == KeyColumnLines || mode == KeyGrid) {
        m_offsetX += step;
    }
}

void DisplayTesting::movePointer(int dx, int dy)
{
    QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

void DisplayTesting::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Escape:
        doAction(KeyExit);
        break;
    case Qt::Key_Tab:
        doAction(ActionHideTips);
        break;
    case Qt::Key_Space:
        doAction(ActionAutoSwitch);
        break;
    case Qt::Key_Insert:
        doAction(ActionGradualChange);
        break;
    case Qt::Key_Home:
        doAction(KeyPicture);
        break;
    case Qt::Key_PageUp:
        stepPattern(-1);
        break;
    case Qt::Key_PageDown:
        stepPattern(1);
        break;
    case Qt::Key_W:
        movePointer(0, -1);
        break;
    case Qt::Key_S:
        movePointer(0, 1);
        break;
    case Qt::Key_A:
        movePointer(-1, 0);
        break;
    case Qt::Key_D:
        movePointer(1, 0);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        shiftForKey(key);
        pictureChanged();
        break;
    default:
        // F1 gives index 0, so F3 asks for the third monitor.
        if (isMonitorKey(key))
            putOnMonitor(key - Qt::Key_F1);
        break;
    }
    QWidget::keyPressEvent(event);
}

void DisplayTesting::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tips->isVisible())
        m_tips->setPosition(event->pos().x(), event->pos().y());
    showColourAt(event->pos());
    if (!m_systemCursor)
        update();
}

void DisplayTesting::pictureChanged()
{
    update();
    // The pointer may be at rest, so its place is asked for and turned into window coordinates.
    showColourAt(mapFromGlobal(QCursor::pos()));
}

// The tip names the colour one pixel right of and below the pointer as this
// window draws it: the window covers its monitor above all others, so that is
// what the screen shows there, whatever a grab of the desktop would return.
void DisplayTesting::showColourAt(const QPoint& pointer)
{
    const QPoint probe = pointer + QPoint(1, 1);
    // With the pointer in the last column or row the probe falls outside, and the tip keeps its
    // last colour.
    if (!m_tips->isVisible() || !rect().contains(probe))
        return;
    // grab() draws the pixel at once, so the colour is current even though update() has only
    // queued the repaint.
    const QImage drawn = grab(QRect(probe, QSize(1, 1))).toImage();
    if (!drawn.isNull())
        m_tips->setColor(drawn.pixelColor(0, 0));
}

void DisplayTesting::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_autoSwitchTimer && m_autoSwitchTimer != 0) {
        stepPattern(1);
    } else if (event->timerId() == m_gradualTimer && m_gradualTimer != 0) {
        const int mode = m_displayMode;
        if (isSolidPattern(mode))
            stepLevel(kGradualLevelStep);
        // The grid and the declining lines pass both this test and the next, so they move
        // diagonally.
        if (isRamp(mode) || mode == KeyDecliningLines || mode == KeyColumnLines || mode == KeyGrid)
            ++m_offsetX;
        if (mode == KeyDecliningLines || mode == KeyRowLines || mode == KeyGrid)
            ++m_offsetY;
        pictureChanged();
    }
}

void DisplayTesting::addMenuAction(QMenu* menu, const QString& text, int key, const QString& shortcut)
{
    // The key is only shown beside the text, not made a shortcut: the keys themselves reach keyPressEvent.
    QAction* action = menu->addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
    action->setProperty("mKey", key);
    const bool ticked = isPatternKey(key) ? key == m_displayMode : isActionKey(key) && (m_actionMode & key) != 0;
    const char* mark = isPatternKey(key) ? ":images/selected.png" : ":images/checked.png";
    action->setIcon(ticked ? QIcon(QLatin1String(mark)) : QIcon());
    connect(action, &QAction::triggered, this, qOverload<>(&DisplayTesting::selectAction));
}

void DisplayTesting::fillMenu()
{
    // Rebuilt at each opening, so the ticks and the translated entries are current. clear()
    // deletes the actions the menus own; the submenu itself is a member, so it is just taken out
    // and added again further down.
    m_menu->clear();
    m_desktopMenu->clear();
    const std::pair<const char*, int> patterns[] = {
        {QT_TR_NOOP("Module position"), KeyModules},
        {QT_TR_NOOP("Gray"), KeyGray},
        {QT_TR_NOOP("Red"), KeyRed},
        {QT_TR_NOOP("Green"), KeyGreen},
        {QT_TR_NOOP("Blue"), KeyBlue},
        {QT_TR_NOOP("Gray gradient"), KeyGrayRamp},
        {QT_TR_NOOP("Red gradient"), KeyRedRamp},
        {QT_TR_NOOP("Green gradient"), KeyGreenRamp},
        {QT_TR_NOOP("Blue gradient"), KeyBlueRamp},
        {QT_TR_NOOP("Grid"), KeyGrid},
        {QT_TR_NOOP("Horzition lines"), KeyColumnLines},
        {QT_TR_NOOP("Vertical lines"), KeyRowLines},
        {QT_TR_NOOP("Declining lines"), KeyDecliningLines},
    };
    for (const auto& [text, key] : patterns)
        addMenuAction(m_menu, tr(text), key);
    addMenuAction(m_menu, tr("Other"), KeyPicture, QStringLiteral("Home"));
    m_menu->addSeparator();
    addMenuAction(m_menu, tr("Up"), KeyNext, QStringLiteral("Page Up"));
    addMenuAction(m_menu, tr("Down"), KeyPrevious, QStringLiteral("Page Down"));
    addMenuAction(m_menu, tr("Auto switch"), ActionAutoSwitch, QStringLiteral("Space"));
    addMenuAction(m_menu, tr("Gradual change"), ActionGradualChange, QStringLiteral("Insert"));
    m_menu->addSeparator();
    addMenuAction(m_menu, tr("Options"), KeyOptions);
    addMenuAction(m_menu, tr("Hide information window"), ActionHideTips, QStringLiteral("Tab"));
    addMenuAction(m_menu, tr("Use system cursor"), ActionSystemCursor);
    for (int monitor = 0; monitor <= KeyLastMonitor - KeyFirstMonitor; ++monitor)
        addMenuAction(m_desktopMenu, QString::number(monitor + 1), KeyFirstMonitor + monitor,
                      QStringLiteral("F%1").arg(monitor + 1));
    m_menu->addMenu(m_desktopMenu);
    m_menu->addSeparator();
    addMenuAction(m_menu, tr("Exit"), KeyExit, QStringLiteral("Escape"));
}

void DisplayTesting::contextMenuEvent(QContextMenuEvent* event)
{
    fillMenu();
    // popup() returns at once, so the menu has to outlive this call.
    m_menu->popup(event->globalPos());
    event->accept();
}

void DisplayTesting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form.retranslateUi(this);
    QWidget::changeEvent(event);
}

#include "moc_DisplayTesting.cpp"
