// The "Area Option" group of the window attribute editor: typed position and size
// kept inside the screen view, alignment and maximising against the screen, lock,
// transparency, name and level; and the slide of the tab pages.
#include "CommonDlgAttrWidget.h"

#include "DisplayScreenWidget.h"
#include "EditorCombos.h"
#include "controlEditWidget.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "records/WindowData.h"
#include "topMainWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <optional>

using EditorCombos::setValueSilently;

namespace {

constexpr int kTabSlideMs = 100;

// The size of the current screen view's widget, which bounds typed values.
std::optional<QSize> currentViewSize()
{
    DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget();
    if (!view)
        return std::nullopt;
    return view->size();
}

// The current screen's own size, which bounds alignment and maximising.
std::optional<QSize> currentScreenSize()
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!screen)
        return std::nullopt;
    return QSize(screen->data().screenWidth, screen->data().screenHeight);
}

} // namespace

// One direction of the window's area with the controls that show it.
struct CommonDlgAttrWidget::AreaAxis {
    // Pointers to members let typeAreaStart and typeAreaSize be written once for both directions.
    // horizontalAxis and verticalAxis fill these fields by position, and the four pointers share a
    // type, so two in the wrong order would still compile.
    int WindowData::*start;     // LeftBorder or TopBorder
    int WindowData::*origin;    // x or y, the place to return to after maximising
    int WindowData::*size;      // width or height
    int WindowData::*savedSize; // orbWidth or orbHeight
    QSpinBox* startBox;
    QSpinBox* sizeBox;
    bool vertical;

    int extentOf(const QSize& area) const { return vertical ? area.height() : area.width(); }
};

CommonDlgAttrWidget::AreaAxis CommonDlgAttrWidget::horizontalAxis() const
{
    return {&WindowData::LeftBorder, &WindowData::x, &WindowData::width, &WindowData::orbWidth,
            ui.spinBox_left, ui.spinBox_width, false};
}

CommonDlgAttrWidget::AreaAxis CommonDlgAttrWidget::verticalAxis() const
{
    return {&WindowData::TopBorder, &WindowData::y, &WindowData::height, &WindowData::orbHeight,
            ui.spinBox_top, ui.spinBox_height, true};
}

void CommonDlgAttrWidget::slotLeftChanged(int value)
{
    typeAreaStart(horizontalAxis(), value);
}

void CommonDlgAttrWidget::slotTopChanged(int value)
{
    typeAreaStart(verticalAxis(), value);
}

void CommonDlgAttrWidget::slotWidthChanged(int value)
{
    typeAreaSize(horizontalAxis(), value);
}

void CommonDlgAttrWidget::slotHeightChanged(int value)
{
    typeAreaSize(verticalAxis(), value);
}

// Stores a typed left or top so that the window's far edge stays inside the view. In a view 1920
// wide, a window 800 wide typed to 1500 would end at 2300, so it goes to 1920 - 800 = 1120.
void CommonDlgAttrWidget::typeAreaStart(const AreaAxis& axis, int value)
{
    const std::optional<QSize> view = currentViewSize();
    if (!m_windowData || !view)
        return;
    WindowData& data = *m_windowData;
    const int extent = axis.extentOf(*view);
    int start = value;
    if (value + data.*axis.size > extent) {
        // A window larger than the view starts at its edge, not before it.
        start = std::max(extent - data.*axis.size, 0);
        setValueSilently(axis.startBox, start);
    }
    // The origin moves with the start, since un-maximising in slotMaximizeStateChanged copies x
    // and y back into LeftBorder and TopBorder.
    data.*axis.start = data.*axis.origin = start;
    selectOnCurrentView();
    emit changeSaveFlag();
}

// Stores a typed width or height. One that runs past the view first pushes the window back, and is
// cut only if that is not enough: with 1080 available and a start of 500, typing 700 gives start
// 380 and size 700, typing 1300 gives start 0 and size 1080.
void CommonDlgAttrWidget::typeAreaSize(const AreaAxis& axis, int value)
{
    const std::optional<QSize> view = currentViewSize();
    if (!m_windowData || !view)
        return;
    WindowData& data = *m_windowData;
    const int extent = axis.extentOf(*view);
    // Captures by reference, so each call compares the sizes as they stand after the assignments
    // below.
    const auto fillsView = [&] { return data.width == view->width() && data.height == view->height(); };
    if (value + data.*axis.start > extent) {
        // The start has to be settled first, because the size is then what remains between it and
        // the view's edge.
        data.*axis.start = data.*axis.origin = std::max(extent - value, 0);
        data.*axis.size = data.*axis.savedSize = extent - data.*axis.start;
        setValueSilently(axis.sizeBox, data.*axis.size);
        setValueSilently(axis.startBox, data.*axis.start);
        if (fillsView())
            setMaximizeShown(true);
        if (axis.vertical)
            setWordTopSpaceRange(0, extent);
    } else if (value <= 0) {
        // An empty window is not taken; the record keeps its size.
        setValueSilently(axis.sizeBox, 1);
        selectOnCurrentView();
        return;
    } else {
        data.*axis.size = data.*axis.savedSize = value;
        // Smaller in either direction ends the maximised look; an exact fit in both brings it on.
        // With one direction equal and the other beyond the view, the shown state is left alone.
        if (data.width < view->width() || data.height < view->height())
            setMaximizeShown(false);
        else if (fillsView())
            setMaximizeShown(true);
    }
    selectOnCurrentView();
    emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotUp()
{
    alignWindow(Qt::AlignTop);
}

void CommonDlgAttrWidget::slotDown()
{
    alignWindow(Qt::AlignBottom);
}

void CommonDlgAttrWidget::slotLeft()
{
    alignWindow(Qt::AlignLeft);
}

void CommonDlgAttrWidget::slotRight()
{
    alignWindow(Qt::AlignRight);
}

// Moves the window to one edge of the screen. The edge must be a single flag, as it is compared
// whole; anything but top, bottom or left is taken as right.
void CommonDlgAttrWidget::alignWindow(Qt::Alignment edge)
{
    if (!m_windowData || m_windowData->LockPosition)
        return;
    // Taken before stopPlay so that the same material can be started again at the end; null means
    // nothing is stopped or restarted.
    Material* playing = m_actContent ? m_actContent->currentMaterial() : nullptr;
    if (playing)
        m_actContent->stopPlay();
    if (const std::optional<QSize> screen = currentScreenSize()) {
        WindowData& data = *m_windowData;
        // The size is capped before the edge is worked out, otherwise bottom and right could give
        // a negative start: 1300 high on a screen of 1080 would land at -220, but capped to 1080
        // it lands at 0.
        data.width = std::min(data.width, screen->width());
        data.height = std::min(data.height, screen->height());
        if (edge == Qt::AlignTop)
            data.TopBorder = data.y = 0;
        else if (edge == Qt::AlignBottom)
            data.TopBorder = data.y = screen->height() - data.height;
        else if (edge == Qt::AlignLeft)
            data.LeftBorder = data.x = 0;
        else
            data.LeftBorder = data.x = screen->width() - data.width;
        // The size boxes too: a size capped by the screen must not show the old one.
        showAreaValues(data.LeftBorder, data.TopBorder, data.width, data.height);
        selectOnCurrentView();
        emit changeSaveFlag();
    }
    // Outside the screen check, so that playback stopped above resumes even when there is no
    // current device.
    if (playing)
        m_actContent->playMaterial(playing, ActContent::RepeatCurrent);
}

// Maximising leaves x and y untouched here, which is what lets unchecking restore LeftBorder and
// TopBorder from them. A partly checked state counts as not maximised.
void CommonDlgAttrWidget::slotMaximizeStateChanged(int state)
{
    const bool maximized = state == Qt::Checked;
    showMaximizeState(maximized, true);
    if (m_windowData) {
        WindowData& data = *m_windowData;
        data.Maximize = maximized;
        if (maximized) {
            // The size must be saved before the screen's size overwrites it: a window of 800 x 600
            // keeps those numbers here for the way back.
            data.orbWidth = data.width;
            data.orbHeight = data.height;
            if (const std::optional<QSize> screen = currentScreenSize()) {
                data.width = screen->width();
                data.height = screen->height();
            }
        } else {
            data.width = data.orbWidth;
            data.height = data.orbHeight;
            data.LeftBorder = data.x;
            data.TopBorder = data.y;
        }
        announceMaximizeState(maximized);
    }
    selectOnCurrentView();
}

// Follows m_allScreenToggle, not the check box. Unlike slotMaximizeStateChanged it writes no width
// or height itself: it saves the size and leaves the resizing to the receivers of
// announceMaximizeState's signals.
void CommonDlgAttrWidget::slotMiddleMax()
{
    if (m_windowData && m_windowData->LockPosition)
        return;
    m_allScreenToggle = !m_allScreenToggle;
    ui.pBtn_allScreen->setEnabled(true);
    showMaximizeState(m_allScreenToggle, false);
    if (m_windowData) {
        WindowData& data = *m_windowData;
        data.Maximize = m_allScreenToggle;
        if (m_allScreenToggle) {
            data.orbWidth = data.width;
            data.orbHeight = data.height;
        }
        announceMaximizeState(m_allScreenToggle);
    }
    selectOnCurrentView();
}

void CommonDlgAttrWidget::showMaximizeState(bool maximized, bool allScreenButtonToo)
{
    {
        // setChecked would otherwise emit stateChanged and could start the maximise handling again
        // from inside itself.
        const QSignalBlocker blocker(ui.checkBox_maximize);
        ui.checkBox_maximize->setChecked(maximized);
    }
    for (QWidget* button : placementButtons()) {
        if (button != ui.pBtn_allScreen || allScreenButtonToo)
            button->setEnabled(!maximized);
    }
    if (maximized) {
        setValueSilently(ui.spinBox_left, 0);
        setValueSilently(ui.spinBox_top, 0);
    }
}

// Requires m_windowData, which both callers check first. The signals go out before the boxes are
// filled because their receivers may change the record.
void CommonDlgAttrWidget::announceMaximizeState(bool maximized)
{
    // The pane makes the window fill the screen, or puts it back inside it.
    if (maximized)
        emit maxSizeWinArea(m_windowData);
    else
        emit restoreSizeWinArea(m_windowData);
    const WindowData& data = *m_windowData;
    // The boxes show what the pane left in the record.
    showAreaValues(maximized ? 0 : data.LeftBorder, maximized ? 0 : data.TopBorder, data.width, data.height);
    emit changeSaveFlag();
}

// The controls follow the box even with no window loaded; the record is written only when there is
// one. alignWindow and slotMiddleMax read LockPosition and refuse to act on a locked window.
void CommonDlgAttrWidget::slotLockPosStateChanged(int state)
{
    const bool locked = state == Qt::Checked;
    {
        const QSignalBlocker blocker(ui.checkBox_lockPos);
        ui.checkBox_lockPos->setChecked(locked);
    }
    setPositionLocked(locked);
    if (!m_windowData)
        return;
    m_windowData->LockPosition = locked;
    selectOnCurrentView();
    emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotTransparentStateChanged(int state)
{
    const bool on = state == Qt::Checked;
    {
        const QSignalBlocker blocker(ui.checkBox_Transparent);
        ui.checkBox_Transparent->setChecked(on);
    }
    ui.transparent_widget->setEnabled(on);
    if (!m_windowData)
        return;
    m_windowData->IsTransparent = on;
    selectOnCurrentView();
    emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotTransparentyChanged(int value)
{
    if (!m_windowData)
        return;
    showTransparencyLabel(value);
    storeTransparency(value);
}

void CommonDlgAttrWidget::storeTransparency(int value)
{
    if (!m_windowData)
        return;
    m_windowData->Transparency = value;
    selectOnCurrentView();
    emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotNameChanged(const QString& text)
{
    if (!m_windowData)
        return;
    m_windowData->name = text.toStdString();
    emit signalRefreshTree();
    emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotSorted(ActContent* window)
{
    if (!window)
        return;
    withLevelLinksBroken([this, window] {
        ui.comboBox_level->setCurrentText(levelLabel(window->data().Level, ui.comboBox_level->count()));
    });
}

void CommonDlgAttrWidget::slotTabIndexChanged(int index)
{
    // Kept before m_tabIndex is overwritten, as the middle page's direction depends on it. An
    // index out of range is stored too, so the next change compares with it.
    const int previous = m_tabIndex;
    m_tabIndex = index;
    if (index < 0 || index > 2)
        return;
    QWidget* page = ui.tabWidget->widget(index);
    if (!page)
        return;
    // The first page slides in from the right, the last from the left, the middle one
    // from the side of the page left behind.
    const bool fromLeft = index == 2 || (index == 1 && previous == 0);
    const QRect place = page->geometry();
    auto* slide = new QPropertyAnimation(page, "geometry", this);
    slide->setDuration(kTabSlideMs);
    slide->setEasingCurve(QEasingCurve::Linear);
    // The slide starts one page width to the side and ends where the page already lies: for a page
    // 300 wide at x 0, from -300 going from tab 0 to 1, from 300 going from 2 to 1.
    slide->setStartValue(place.translated(fromLeft ? -place.width() : place.width(), 0));
    slide->setEndValue(place);
    page->show();
    // The animation deletes itself on finishing; its parent covers being destroyed before that.
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}
