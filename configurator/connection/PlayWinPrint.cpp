/*
 * Lets the operator set a desktop rectangle by number or by picking it on an overlay, and passes
 * each change to the screen manager. All paths meet in m_mode: the spin box slots change one
 * field, a pick replaces all four, and sendDesktopRect hands over the whole record. The controls
 * must be disconnected while the record is shown in them, because their signals would write back
 * into it.
 */
#include "PlayWinPrint.h"

#include "CentralHub.h"
#include "ImageWidget.h"
#include "LedScreenManager.h"

#include <QSpinBox>
#include <QPushButton>

namespace {

// The two values of the record's type: the first goes with the rectangle in it, the second is sent
// on Cancel.
constexpr int kDesktopRectangle = 1;
constexpr int kOwnPrintArea = -1;

} // namespace

PlayWinPrint::PlayWinPrint(QWidget* parent)
    : PlayWinPrint([] { return std::make_unique<ImageWidget>(); }, parent)
{
}

PlayWinPrint::PlayWinPrint(OverlayMaker makeOverlay, QWidget* parent)
    : QWidget(parent)
    , m_makeOverlay(std::move(makeOverlay))
{
    const QRect desktop = ImageWidget::desktopRect();
    m_desktopWidth = desktop.width();
    m_desktopHeight = desktop.height();
    m_form.setupUi(this);
    m_server = CentralHub::instance();

    // From the moment the picker opens, the whole desktop is captured.
    m_mode = PlayWinMode{kDesktopRectangle, 0, 0, m_desktopWidth, m_desktopHeight};
    sendDesktopRect();

    for (QSpinBox* spin : {m_form.spinStartX, m_form.spinStartY, m_form.spinWidth, m_form.spinHeight})
        spin->setContextMenuPolicy(Qt::NoContextMenu);
    // The maxima must be set before showRecord: a QSpinBox stops at 99 by default and would cut
    // the desktop's size down to that.
    m_form.spinStartX->setMaximum(m_desktopWidth);
    m_form.spinWidth->setMaximum(m_desktopWidth);
    m_form.spinStartY->setMaximum(m_desktopHeight);
    m_form.spinHeight->setMaximum(m_desktopHeight);
    // Shown before the signals are connected, so filling the boxes sends nothing.
    showRecord();
    connectControls();
}

PlayWinPrint::~PlayWinPrint() = default;

void PlayWinPrint::retire()
{
    hide();
    m_deletion.retire();
}

void PlayWinPrint::connectControls()
{
    const auto changed = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(m_form.spinStartX, changed, this, &PlayWinPrint::slotStartXChange);
    connect(m_form.spinStartY, changed, this, &PlayWinPrint::slotStartYChange);
    connect(m_form.spinWidth, changed, this, &PlayWinPrint::slotWidthChange);
    connect(m_form.spinHeight, changed, this, &PlayWinPrint::slotHeightChange);
    connect(m_form.btnSelect, &QPushButton::clicked, this, &PlayWinPrint::slotScreenShot);
    connect(m_form.btnOk, &QPushButton::clicked, this, &PlayWinPrint::slotClickOk);
    connect(m_form.btnCancel, &QPushButton::clicked, this, &PlayWinPrint::slotClickCancel);
}

void PlayWinPrint::disconnectControls()
{
    // Drops every connection from these controls to this window. It pairs with connectControls,
    // which must not run twice in a row, or each slot would be called twice per signal.
    for (QObject* control : std::initializer_list<QObject*>{m_form.spinStartX, m_form.spinStartY, m_form.spinWidth,
                                                            m_form.spinHeight, m_form.btnSelect, m_form.btnOk,
                                                            m_form.btnCancel})
        disconnect(control, nullptr, this, nullptr);
}

// The spin boxes clamp what they show; the record keeps the values as they are.
void PlayWinPrint::showRecord()
{
    m_form.spinStartX->setValue(m_mode.x);
    m_form.spinStartY->setValue(m_mode.y);
    m_form.spinWidth->setValue(m_mode.width);
    m_form.spinHeight->setValue(m_mode.height);
}

void PlayWinPrint::sendDesktopRect()
{
    // Set on every call, since slotClickCancel leaves the other type in the record.
    m_mode.type = kDesktopRectangle;
    m_server->getLedScreenManager()->setPlayWinMode(m_mode);
}

void PlayWinPrint::slotScreenShot()
{
    // Keeps a second pick from starting during the overlay's event loop. It also covers showRecord
    // below, whose setValue calls would otherwise store clamped values in the record and send it
    // several times.
    disconnectControls();
    // Destroys the overlay of the last pick before the next is made, so the two never exist
    // together.
    m_overlay.reset();
    m_overlay = m_makeOverlay();
    {
        // exec() runs a nested event loop, in which retire() may be called. The guard marks that
        // time for m_deletion, as the code after the loop still uses this object.
        const dialogs::NestedLoopDeletion::Loop overlay(m_deletion);
        m_overlay->exec();
    }
    // Replaced while the operator picked: the pick is no longer wanted.
    if (m_deletion.retired())
        return;
    // The selection's corners are inclusive, and handed over unordered.
    const QRect picked = m_overlay->selectedRect();
    m_mode.x = picked.left();
    m_mode.y = picked.top();
    // QRect gives right() as left + width - 1, hence the + 1: a pick from 100 to 299 is 200 pixels
    // wide.
    m_mode.width = picked.right() - picked.left() + 1;
    m_mode.height = picked.bottom() - picked.top() + 1;
    showRecord();
    sendDesktopRect();
    connectControls();
}

// Like the three slots after it, changes one field and sends the whole rectangle. With a
// QSpinBox's default keyboard tracking, typing 120 can send 1, 12 and 120 in turn.
void PlayWinPrint::slotStartXChange(int startX)
{
    m_mode.x = startX;
    sendDesktopRect();
}

void PlayWinPrint::slotStartYChange(int startY)
{
    m_mode.y = startY;
    sendDesktopRect();
}

void PlayWinPrint::slotWidthChange(int width)
{
    m_mode.width = width;
    sendDesktopRect();
}

void PlayWinPrint::slotHeightChange(int height)
{
    m_mode.height = height;
    sendDesktopRect();
}

void PlayWinPrint::slotClickOk()
{
    sendDesktopRect();
    close();
}

void PlayWinPrint::slotClickCancel()
{
    // Only the type changes; the rectangle stays in the record and goes along with it.
    m_mode.type = kOwnPrintArea;
    m_server->getLedScreenManager()->setPlayWinMode(m_mode);
    close();
}

#include "moc_PlayWinPrint.cpp"
