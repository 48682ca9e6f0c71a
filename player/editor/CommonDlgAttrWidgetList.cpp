// The material list of the window attribute editor: deleting, clearing, moving
// rows and handing the current material's settings to the others of its kind.
#include "CommonDlgAttrWidget.h"

#include "ClockAttributeWindow.h"
#include "ClockTimer.h"
#include "EditorCombos.h"
#include "IDialogs.h"
#include "MaterialKinds.h"
#include "MaterialRows.h"
#include "MultiLineTextFiles.h"
#include "RichTextEditor.h"
#include "TimingSettingWidget.h"
#include "TreeNodeTypes.h"
#include "WeatherSettingWidget.h"
#include "colourtext/DynamicText.h"
#include "text/SimpleText.h"
#include "archive/DataFolder.h"
#include "playback/ActContent.h"
#include "controlEditWidget.h"
#include "playback/Material.h"
#include "runtime/ElementWalk.h"
#include "records/FlashData.h"
#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "live/DesktopShotcut.h"
#include "records/TableData.h"
#include "records/WinPrintData.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "topMainWidget.h"
#include "weather/WeatherDataTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QtDebug>

using namespace MaterialKinds;
using EditorCombos::isOneOfKinds;

namespace {


// The pointer sits in the column 1 item under Qt::UserRole + 1, while Qt::UserRole holds the kind.
// The result is null both for a cell without an item and for an item in which no pointer was
// stored, so callers test it before use.
Material* rowMaterial(const QTableWidget* table, int row)
{
    const QTableWidgetItem* item = table->item(row, 1);
    return item ? item->data(Qt::UserRole + 1).value<Material*>() : nullptr;
}

// Adds the border and the colour template to what copyTextLook hands over. Both text kinds keep a
// SingleLineTxtData record, so one function serves them.
void copyTextSettings(const SingleLineTxtData& from, SingleLineTxtData& to)
{
    copyTextLook(from, to);
    to.BorderStyle = from.BorderStyle;
    to.BorderWidth = from.BorderWidth;
    to.TxtColorTemplate = from.TxtColorTemplate;
}

// Works on the base part of the records, so it fits any kind. It overwrites the stay type too; a
// kind that must keep its own has to save it first, as copyClipSettings does.
void copyEffects(const MaterialBase& from, MaterialBase& to)
{
    to.EnterAnimationType = from.EnterAnimationType;
    to.MidAnimationType = from.MidAnimationType;
    to.LeaveAnimationType = from.LeaveAnimationType;
    to.EnterAnimationTime = from.EnterAnimationTime;
    to.MidAnimationTime = from.MidAnimationTime;
    to.LeaveAnimationTime = from.LeaveAnimationTime;
}

// Leaves the target's name as it is, unlike the clip and video versions.
void copyPictureSettings(const ImageData& from, ImageData& to)
{
    copyEffects(from, to);
    to.animationname = from.animationname;
    to.imageFitMode = from.imageFitMode;
    to.ReserveColor = from.ReserveColor;
}

// GIF and Flash records share these fields; their stay type is their own.
template <typename Record>
void copyClipSettings(const Record& from, Record& to)
{
    // copyEffects would overwrite the stay type, so it is saved and put back: a target with stay
    // type 3 still has 3 after taking effects from a source with 5. The stay time is not saved and
    // does come from the source.
    const int stay = to.MidAnimationType;
    copyEffects(from, to);
    to.MidAnimationType = stay;
    to.name = from.name;
    to.Native = from.Native;
    to.DelayTime = from.DelayTime;
}

// Takes the stay type from the source as well, unlike copyClipSettings. The excerpt and crop
// switches travel together with their start, end and edge values, so a switch is not turned on
// over the target's old numbers.
void copyVideoSettings(const MediaData& from, MediaData& to)
{
    copyEffects(from, to);
    to.name = from.name;
    to.DelayTime = from.DelayTime;
    to.Volume = from.Volume;
    to.IsMuted = from.IsMuted;
    to.NeedsStretchRatio = from.NeedsStretchRatio;
    to.ExcerptStartTime = from.ExcerptStartTime;
    to.ExcerptEndTime = from.ExcerptEndTime;
    to.Native = from.Native;
    to.RomanceMode = from.RomanceMode;
    to.ForwardFlag = from.ForwardFlag;
    to.NeedsExcerpt = from.NeedsExcerpt;
    to.mfstart = from.mfstart;
    to.mfend = from.mfend;
    to.NeedsAeraCrop = from.NeedsAeraCrop;
    to.mcuttop = from.mcuttop;
    to.mcutdown = from.mcutdown;
    to.mcutleft = from.mcutleft;
    to.mcutright = from.mcutright;
    to.RotateVal = from.RotateVal;
}

} // namespace

// The dialog's answer is compared with 0, the place of Ok in the button list. Any other result
// counts as a refusal, and the callers then leave the list unchanged.
bool CommonDlgAttrWidget::confirmListChange(const QString& title, const QString& text)
{
    return m_dialogs->choice(nullptr, title, text, {tr("Ok"), tr("Cancel")}) == 0;
}

// The record must be a TableData, since the cast is unchecked; removeListedMaterial tests the kind
// before it calls.
void CommonDlgAttrWidget::removeMultiLineTextFiles(const MaterialBase& record)
{
    const QString file = QDir::toNativeSeparators(QString::fromStdString(static_cast<const TableData&>(record).RTFpath));
    if (file.isEmpty())
        return;
    const QString pages = MultiLineTextFiles::pageFolder(file);
    const QString own = getMultiLineTextDirPath();
    // Both places are tested before anything is removed, so one path outside the folder spares the
    // file and its pages alike. The test is needed because createNewMaterial stores whatever path
    // it is given in RTFpath, and that may lie anywhere on the disk.
    if (!MultiLineTextFiles::liesInside(file, own) || !MultiLineTextFiles::liesInside(pages, own)) {
        qWarning() << "Multi-line text files outside" << own << "are left alone:" << file;
        return;
    }
    if (QFile::exists(file))
        QFile::remove(file);
    if (QDir(pages).exists())
        topMainWidget::instance()->removeDirKeepingAttrFiles(pages);
}

// Cuts the ties to a material before the window's content gives it up. The callers must have
// checked m_actContent, stopped playback and must take the table row out themselves. The material
// is not touched after removeMaterial, so anything still needed from its record has to be read
// before that call.
void CommonDlgAttrWidget::removeListedMaterial(Material* material)
{
    const int kind = material->data().itemtype;
    if (kind == MultiLineTextKind)
        removeMultiLineTextFiles(material->data());
    // The weather client writes into its material: it lets go first.
    if (kind == WeatherKind) {
        WeatherDataTransfer::instance()->detachItem();
        // Its page edits the record in place and redraws from it on a language change.
        if (m_weatherWidget && m_weatherWidget->weatherData() == &material->data())
            m_weatherWidget->initWeatherData(nullptr);
    }
    // m_currentMaterial points at the record inside the material, so it is cleared before the
    // material leaves the window. Otherwise the page's slots could write through a stale pointer.
    if (&material->data() == m_currentMaterial)
        m_currentMaterial = nullptr;
    topMainWidget::instance()->editWidget()->forgetMaterial(material);
    m_actContent->removeMaterial(material);
    topMainWidget::instance()->setProjectNewest();
}

// Asks first, then stops playback, removes the material, takes its row out and chooses a
// neighbour. A refusal skips all of that but still reaches the last two calls, which bring the
// buttons and the play state in line with the list.
void CommonDlgAttrWidget::slotDeleteMediaItem()
{
    QTableWidget* table = ui.tableWidget;
    const int row = table->currentRow();
    if (!table->currentItem() || row < 0)
        return;
    Material* material = rowMaterial(table, row);
    // The table emits nothing until this slot ends, so the changes of rows and current cell below
    // start no other slot. That is why slotSelectedItemChanged is called by hand.
    const QSignalBlocker blocker(table);
    if (confirmListChange(tr("Delete Item"), tr("Do you want to delete the selected item?")) && m_actContent &&
        material) {
        // Read before the removal, as the closing signal needs the answer when the material may no
        // longer be used.
        const bool weather = material->data().itemtype == WeatherKind;
        if (weather)
            emit signalDisableRemoveItemButton(true);
        m_actContent->stopPlay();
        removeListedMaterial(material);
        table->removeRow(row);
        slotRefershTableTree();
        if (weather)
            emit signalDisableRemoveItemButton(false);
        chooseRowAfterDeletion(row);
    }
    slotSelectedItemChanged();
    topMainWidget::instance()->setEditorPlayState(false, false, false);
}

// With five rows, deleting row 1 leaves four and gives min(1, 3) = 1, the row that moved up.
// Deleting row 4 gives min(4, 3) = 3, the new last one. An empty table has nothing to choose and
// is left alone.
void CommonDlgAttrWidget::chooseRowAfterDeletion(int deletedRow)
{
    QTableWidget* table = ui.tableWidget;
    const int count = table->rowCount();
    if (count == 0)
        return;
    // The row that took the deleted one's place, or the new last row.
    const int row = std::min(deletedRow, count - 1);
    if (m_windowData)
        setTempletLocked(m_windowData->bTemplet);
    // The caller has blocked the table's signals, so making the cell current does not open or play
    // the row. The click slot is called directly for that.
    table->setCurrentCell(row, 1);
    slotMediaItemClicked(table->item(row, 1));
}

// Uses the same removal as a single deletion, row by row. Rows that carry no material stay in the
// table, and without m_actContent no row is removed.
void CommonDlgAttrWidget::slotClearMediaItem()
{
    QTableWidget* table = ui.tableWidget;
    const QSignalBlocker blocker(table);
    if (confirmListChange(tr("Clear Item"), tr("Do you want to clear all the item?"))) {
        if (m_actContent)
            m_actContent->stopPlay();
        // Runs from the bottom up, because removing a row shifts those below it. With three rows
        // the order is 2, 1, 0, and no index still to be visited changes.
        for (int row = table->rowCount() - 1; row >= 0; --row) {
            Material* material = rowMaterial(table, row);
            if (!material || !m_actContent)
                continue;
            removeListedMaterial(material);
            table->removeRow(row);
        }
        slotRefershTableTree();
    }
    slotSelectedItemChanged();
}

// The step is -1 for up and 1 for down. At the edges nothing happens: row 0 going up gives target
// -1, and row 4 of 5 going down gives 5, which equals the row count. The order is changed in
// m_actContent, not by swapping table rows here; the current cell is set to the target after the
// refresh, so that the choice follows the moved material.
void CommonDlgAttrWidget::moveCurrentRow(int step)
{
    QTableWidget* table = ui.tableWidget;
    const int row = table->currentRow();
    const int target = row + step;
    if (!table->currentItem() || !m_actContent || target < 0 || target >= table->rowCount())
        return;
    Material* material = rowMaterial(table, row);
    if (!material)
        return;
    const QSignalBlocker blocker(table);
    if (step < 0)
        m_actContent->moveUp(material);
    else
        m_actContent->moveDown(material);
    slotRefershTableTree();
    table->setCurrentCell(target, 1);
    emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotUpMoveMediaItem()
{
    moveCurrentRow(-1);
}

void CommonDlgAttrWidget::slotDownMoveMediaItem()
{
    moveCurrentRow(1);
}

// Takes the current row as the source and walks the whole table for others of its kind. The save
// flag is raised just when at least one record took settings, so a list without a second material
// of that kind does not count as changed.
void CommonDlgAttrWidget::slotRefreshMediaItem()
{
    QTableWidget* table = ui.tableWidget;
    if (!table->currentItem())
        return;
    if (!confirmListChange(tr("Delete Item"), tr("Do you want to apply current attribute to all the same media?")))
        return;
    Material* current = rowMaterial(table, table->currentRow());
    if (!current)
        return;
    bool copied = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        Material* other = rowMaterial(table, row);
        // The equal kind is what makes the unchecked casts in copySameKindSettings valid. The |=
        // evaluates its right side each time, so copying goes on after the first success; a
        // short-circuiting || with copied on its left would stop there.
        if (other && other != current && other->data().itemtype == current->data().itemtype)
            copied |= copySameKindSettings(current->data(), other->data());
    }
    if (copied && m_windowData)
        emit changeSaveFlag();
}

// Both records must be of the same kind. The result tells whether anything was copied: a clock,
// for example, falls to the default branch and gives false. The text kinds come before the window
// test because text windows hold them too.
bool CommonDlgAttrWidget::copySameKindSettings(const MaterialBase& from, MaterialBase& to) const
{
    const int kind = from.itemtype;
    if (isOneOfKinds(kind, {SingleLineTextKind, ColourfulTextKind})) {
        copyTextSettings(static_cast<const SingleLineTxtData&>(from), static_cast<SingleLineTxtData&>(to));
        return true;
    }
    // A text window's rows are texts only.
    if (!isFileWindow())
        return false;
    switch (kind) {
    case PictureKind:
        copyPictureSettings(static_cast<const ImageData&>(from), static_cast<ImageData&>(to));
        return true;
    case GifKind:
        copyClipSettings(static_cast<const GifData&>(from), static_cast<GifData&>(to));
        return true;
    case FlashKind:
        copyClipSettings(static_cast<const FlashData&>(from), static_cast<FlashData&>(to));
        return true;
    case VideoKind:
        copyVideoSettings(static_cast<const MediaData&>(from), static_cast<MediaData&>(to));
        return true;
    default:
        return false;
    }
}

// Web pages and desktop capture share one panel, and the kind passed on tells the panel which of
// the two it serves.
void CommonDlgAttrWidget::showCapturePage(int kind)
{
    showOnlyAttributePanel(ui.widget_winPrint);
    setCapturePageMode(kind);
}

void CommonDlgAttrWidget::slotNewWebItem()
{
    showCapturePage(WebPageKind);
    if (!isFileWindow())
        return;
    // The pane makes the web page, so that no row stands without a material.
    controlEditWidget* pane = topMainWidget::instance()->editWidget();
    pane->slotInsertWeb();
    // The kind is checked because the pane's current material may still be an earlier one if no
    // web page was made. Listing that one would choose the wrong row.
    Material* made = pane->currentMaterial();
    if (made && made->data().itemtype == WebPageKind)
        listAddedMaterial(made);
}

// Writes the typed address into the current web page's record, then the row's text, then applies
// the change. An unchanged address does nothing unless showAgain asks for it to be applied once
// more.
void CommonDlgAttrWidget::takeWebAddress(bool showAgain)
{
    if (!m_currentMaterial || !currentIsOneOf({WebPageKind}))
        return;
    auto& web = static_cast<WebData&>(*m_currentMaterial);
    const std::string address = ui.lineEdit_webUrl->text().trimmed().toStdString();
    if (address == web.url && !showAgain)
        return;
    web.url = address;
    // The row is found by the address of its record, not by the selection. Its text is built from
    // the record, so web.url has to be set before this loop.
    for (int row = 0; row < ui.tableWidget->rowCount(); ++row) {
        Material* material = rowMaterial(ui.tableWidget, row);
        QTableWidgetItem* item = ui.tableWidget->item(row, 1);
        if (material && &material->data() == m_currentMaterial && item)
            item->setText(MaterialRows::text(web, m_windowMode));
    }
    applyMaterialChange();
}

// Gives a material one row at most and makes that row current. A material that is not among the
// children of m_actContent gets none.
void CommonDlgAttrWidget::listAddedMaterial(Material* material)
{
    if (!m_actContent)
        return;
    const std::vector<Material*> listed = childrenOf<Material>(*m_actContent);
    // The pane may have made a window of its own for it.
    if (std::find(listed.begin(), listed.end(), material) == listed.end())
        return;
    QTableWidget* table = ui.tableWidget;
    const QSignalBlocker blocker(table);
    // The pane may have rebuilt the rows already while it loaded the window.
    int row = 0;
    // Stops at the material's row or runs to the end. With three rows and no match, row becomes 3,
    // the count, and a row is appended; the same index then names the new row, which relies on
    // appendMaterialRow adding it last.
    while (row < table->rowCount() && rowMaterial(table, row) != material)
        ++row;
    if (row == table->rowCount())
        appendMaterialRow(material);
    table->setCurrentCell(row, 1);
    table->scrollToBottom();
    // Its page shows what the settings slots will write into.
    selectMaterialRow(row);
    slotSelectedItemChanged();
}

void CommonDlgAttrWidget::slotNewSingleTextItem()
{
    addTypedText(SingleLineTextKind);
}

void CommonDlgAttrWidget::slotNewColorTextItem()
{
    addTypedText(ColourfulTextKind);
}

void CommonDlgAttrWidget::slotNewMediaItem()
{
    if (m_windowMode == kSimpleTextMode)
        slotNewSingleTextItem();
    else if (m_windowMode == kColourTextMode)
        slotNewColorTextItem();
}

// Asks for the text, makes the material, lets a signal carry it into the window and then lists it.
// Cancelling the dialog or leaving no text ends the method before playback is stopped.
void CommonDlgAttrWidget::addTypedText(int kind)
{
    if (!m_actContent)
        return;
    const bool simple = kind == SingleLineTextKind;
    RichTextEditor typing;
    typing.setWindowSize(256, 256);
    typing.setTitle(simple ? tr("Single Text Edit") : tr("Color Text Edit"));
    typing.setTextList({simple ? tr("Single Text") : tr("Colorful Text")});
    if (typing.exec() != QDialog::Accepted)
        return;
    // The emptiness test comes after the line breaks are taken out, so input that has nothing else
    // in it makes no material.
    const QString text = controlEditWidget::removeLineBreaks(typing.text());
    if (text.isEmpty())
        return;
    if (m_actContent->currentMaterial())
        m_actContent->stopPlay();

    Material* material = controlEditWidget::makeTypedText(kind, text, m_windowData->height);
    auto& record = static_cast<SingleLineTxtData&>(material->data());
    record.name = (simple ? tr("New Simple Text") : tr("Dynamic Text")).toStdString();
    // The pane puts it into the window; the row follows once it is there.
    if (simple)
        emit signalAddSimpleText(static_cast<SimpleText*>(material));
    else
        emit signalAddColoredText(static_cast<DynamicText*>(material));
    listAddedMaterial(material);
    topMainWidget::instance()->setEditorPlayState(true, false, false);
}

// The four kinds accepted here share the TableData record, which the cast below depends on. Both
// lists pass through existingFiles before they are stored. Without m_actContent the method ends
// once the lists are stored.
void CommonDlgAttrWidget::setMultiLineTextPages(const QStringList& pages, const QStringList& stripPages)
{
    if (!ui.tableWidget->currentItem() ||
        !currentIsOneOf({MultiLineTextKind, DocumentKind, PresentationKind, TableKind}))
        return;
    auto& record = static_cast<TableData&>(*m_currentMaterial);
    record.imgList = controlEditWidget::existingFiles(pages);
    record.stripImgList = controlEditWidget::existingFiles(stripPages);
    if (!m_actContent)
        return;
    // The new pages run through once, as the window's list goes on.
    if (Material* material = currentMaterialObject())
        m_actContent->playMaterial(material, ActContent::Normal);
    // New pages are a change to save like any other.
    emit changeSaveFlag();
}

// The signals are blocked while the tab changes, so a slot connected to the tab widget does not
// run. m_tabIndex therefore has to be brought up to date here.
void CommonDlgAttrWidget::showTab(QWidget* tab)
{
    const QSignalBlocker blocker(ui.tabWidget);
    ui.tabWidget->setCurrentWidget(tab);
    // The next page slides in from the side of the one shown now.
    m_tabIndex = ui.tabWidget->currentIndex();
}

// Brings page, tab and buttons in line with the selection, and is called by hand wherever the
// table's signals were blocked. The order matters: the loop enables controls by selection alone,
// and the removal lock and the template lock come after it so that they can take some of that
// back.
void CommonDlgAttrWidget::slotSelectedItemChanged()
{
    const bool selected = !ui.tableWidget->selectedItems().isEmpty();
    if (selected)
        followSelectedRow();
    // Losing the selection moves away from the attributes tab but leaves the other tabs as they
    // are. Gaining one leads to the attributes tab from anywhere.
    if (!selected && ui.tabWidget->currentWidget() == ui.tab_Attributes)
        showTab(ui.tab_backGround);
    else if (selected)
        showTab(ui.tab_Attributes);
    // The clock, timing and weather panels may still be null, so each entry is tested before use.
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.widget_efficacy, ui.widget_textAttr, ui.widget_winPrint, ui.pBtn_deleteItem, ui.pBtn_editItem,
             ui.pBtn_refresh, m_clockWindow, m_timingWidget, m_weatherWidget}) {
        if (control)
            control->setEnabled(selected);
    }
    // While a weather material loads its data the row must not be removed.
    if (m_removalLocked)
        ui.pBtn_deleteItem->setEnabled(false);
    // A template window keeps its locked blocks whichever row is chosen.
    if (selected && m_windowData && m_windowData->bTemplet)
        setTempletLocked(true);
    // Clearing needs rows but no selection, so this button follows the row count.
    ui.pBtn_clearItem->setEnabled(ui.tableWidget->rowCount() > 0);
}

// A click waits 300 ms before it counts as single, which leaves time for a second one. Qt reports
// a click for the second release of a double click too; the flag keeps that one from starting the
// timer and is cleared here.
void CommonDlgAttrWidget::slotTableItemClicked(QTableWidgetItem*)
{
    if (!m_doubleClicked)
        m_clickTimer->start(300);
    m_doubleClicked = false;
}

// Acts on the item that is current when the slot runs, which need not be the one clicked. Stopping
// the timer keeps a repeating one from handling the same click again.
void CommonDlgAttrWidget::slotHandleSingleClicked()
{
    if (m_doubleClicked)
        return;
    m_clickTimer->stop();
    if (QTableWidgetItem* item = ui.tableWidget->currentItem())
        slotMediaItemClicked(item);
}

// The timer is stopped first, so that the pending single click does not start playing the row. The
// row's material must be the current one before slotEditMediaItem runs, hence the order of the
// last two calls.
void CommonDlgAttrWidget::slotMediaItemDoubleClicked(QTableWidgetItem* item)
{
    m_doubleClicked = true;
    m_clickTimer->stop();
    chooseRowForEditing(item);
    slotEditMediaItem();
}

void CommonDlgAttrWidget::showRowKind(int kind)
{
    ui.mediaRemain_widget->setEnabled(!isOneOfKinds(kind, {GifKind, FlashKind, VideoKind}));
    showTab(ui.tab_Attributes);
}

// Hands the record to the pane for the listed kinds, then makes it current here and shows its
// page. A null material clears m_currentMaterial instead of leaving the previous row's record open
// to edits.
void CommonDlgAttrWidget::takeRowMaterial(int kind, Material* material)
{
    // These kinds are played by the pane's preview as well.
    if (material && isOneOfKinds(kind, {PictureKind, SingleLineTextKind, GifKind, ClockKind, FlashKind, VideoKind,
                                        TimerKind, ColourfulTextKind, CameraKind, DesktopCaptureKind, WeatherKind}))
        topMainWidget::instance()->editWidget()->setCurrentMaterial(&material->data());
    m_currentMaterial = material ? &material->data() : nullptr;
    showMaterialPage(m_currentMaterial);
}

// The kind comes from the item and the material from its row. When playChosenRow reports true, the
// pane takes the material and the play state changes. Weather reports false: its page is shown by
// takeWeatherRow, but nothing is played. The template lock follows last, after the page has been
// put up.
void CommonDlgAttrWidget::slotMediaItemClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    {
        const QSignalBlocker blocker(ui.tableWidget);
        const int kind = item->data(Qt::UserRole).toInt();
        showRowKind(kind);
        if (playChosenRow(kind, rowMaterial(ui.tableWidget, item->row()))) {
            topMainWidget::instance()->editWidget()->setCurrentMaterial(m_currentMaterial);
            topMainWidget::instance()->setEditorPlayState(true, false, false);
        }
    }
    if (m_windowData)
        setTempletLocked(m_windowData->bTemplet);
}

// Returns whether the row counts as played. A missing material in the first group changes nothing
// and gives false; in the group of paged kinds it still clears the current material and gives
// true, and the lambda skips playback.
bool CommonDlgAttrWidget::playChosenRow(int kind, Material* material)
{
    const auto play = [&](int mode) {
        if (material && m_actContent)
            m_actContent->playMaterial(material, mode);
    };
    if (isOneOfKinds(kind, {PictureKind, SingleLineTextKind, GifKind, ClockKind, FlashKind, VideoKind, TimerKind,
                            ColourfulTextKind, CameraKind, DesktopCaptureKind, WebPageKind})) {
        if (!material)
            return false;
        takeRowMaterial(kind, material);
        if (kind == DesktopCaptureKind) {
            const auto& capture = static_cast<const WinPrintData&>(material->data());
            // The rectangle is passed as left, right, top, bottom and not as a size: startX 100
            // and width 300 give the edges 100 and 400.
            static_cast<DesktopShotcut*>(material)->setCaptureRect(
                capture.startX, capture.startX + capture.width, capture.startY, capture.startY + capture.height);
        }
        play(ActContent::RepeatCurrent);
        return true;
    }
    if (isOneOfKinds(kind, {MultiLineTextKind, DocumentKind, PresentationKind, TableKind})) {
        takeRowMaterial(kind, material);
        // Multi-line text plays on into the window's list, while the other three kinds repeat the
        // chosen material.
        play(kind == MultiLineTextKind ? ActContent::Normal : ActContent::RepeatCurrent);
        return true;
    }
    if (kind == WeatherKind && material)
        takeWeatherRow(material);
    return false;
}

// The two signals form a pair around the work, so no early return may come between them. The size
// is written before the page is shown, so that the page already finds the new values.
void CommonDlgAttrWidget::takeWeatherRow(Material* weather)
{
    // The weather client must not swap its material while the row is taken.
    emit signalDisableRemoveItemButton(true);
    // The forecast is drawn at the window's present size.
    if (m_windowData) {
        auto& record = static_cast<WeatherData&>(weather->data());
        record.drawWidth = m_windowData->width;
        record.drawHeight = m_windowData->height;
    }
    takeRowMaterial(WeatherKind, weather);
    emit signalDisableRemoveItemButton(false);
}

namespace {

// The kinds whose page a double click shows for editing; weather and web pages have none there.
bool hasEditedPage(int kind)
{
    return isOneOfKinds(kind, {PictureKind, SingleLineTextKind, MultiLineTextKind, GifKind, ClockKind, DocumentKind,
                               PresentationKind, FlashKind, VideoKind, TableKind, TimerKind, DesktopCaptureKind,
                               ColourfulTextKind, CameraKind});
}

} // namespace

// The double click's counterpart of slotMediaItemClicked: it shows the row's page but does not
// play it, and first stops what is running. For weather and web rows m_currentMaterial stays as it
// was.
void CommonDlgAttrWidget::chooseRowForEditing(QTableWidgetItem* item)
{
    if (!item)
        return;
    const QSignalBlocker blocker(ui.tableWidget);
    if (m_actContent && m_actContent->currentMaterial()) {
        topMainWidget::instance()->editWidget()->slotStopPreview();
        m_actContent->stopPlay();
    }
    const int kind = item->data(Qt::UserRole).toInt();
    showRowKind(kind);
    if (hasEditedPage(kind))
        takeRowMaterial(kind, rowMaterial(ui.tableWidget, item->row()));
}

// Shows a row's page without playing it and, unlike takeRowMaterial, without changing the pane's
// current material.
void CommonDlgAttrWidget::selectMaterialRow(int row)
{
    const QTableWidgetItem* item = ui.tableWidget->item(row, 1);
    if (!item)
        return;
    // Weather waits for its row to be chosen, as its client binds to the shown one.
    const int kind = item->data(Qt::UserRole).toInt();
    if (!hasEditedPage(kind) && kind != WebPageKind)
        return;
    const QSignalBlocker blocker(ui.tableWidget);
    Material* material = rowMaterial(ui.tableWidget, row);
    m_currentMaterial = material ? &material->data() : nullptr;
    showMaterialPage(m_currentMaterial);
}

// The keyboard moves the selection without a click: the page follows it, so that
// what the page edits is the highlighted row's material. Nothing is played.
void CommonDlgAttrWidget::followSelectedRow()
{
    // constFirst needs a selection that is not empty; slotSelectedItemChanged tests this before it
    // calls.
    const int row = ui.tableWidget->selectedItems().constFirst()->row();
    Material* material = rowMaterial(ui.tableWidget, row);
    // A row whose record is already current is left alone, so calling this again after a click
    // does not set up the page a second time.
    if (!material || &material->data() == m_currentMaterial)
        return;
    const int kind = material->data().itemtype;
    if (kind == WeatherKind) {
        takeWeatherRow(material);
    } else if (hasEditedPage(kind) || kind == WebPageKind) {
        selectMaterialRow(row);
    } else {
        // A kind without a page: the page shown belongs to another row and edits nothing.
        m_currentMaterial = nullptr;
    }
}

// Does nothing in a text window. The kind picks the chooser's filter and first folder, while each
// chosen file gets its own kind from its suffix in addMediaFiles.
void CommonDlgAttrWidget::addFilesInFileWindow(int kind)
{
    if (isFileWindow())
        addMediaFiles(kind);
}

void CommonDlgAttrWidget::addNamedInFileWindow(const QString& name, int kind)
{
    if (isFileWindow())
        addMaterial(name, kind);
}

void CommonDlgAttrWidget::slotNewImageItem()
{
    addFilesInFileWindow(PictureKind);
}

void CommonDlgAttrWidget::slotNewVideoItem()
{
    addFilesInFileWindow(VideoKind);
}

void CommonDlgAttrWidget::slotNewFlashItem()
{
    addFilesInFileWindow(FlashKind);
}

void CommonDlgAttrWidget::slotNewGIFItem()
{
    addFilesInFileWindow(GifKind);
}

// Makes no row or material itself; the signal passes the request on. Presentations and tables work
// the same way.
void CommonDlgAttrWidget::slotNewWordItem()
{
    if (isFileWindow())
        emit signalAddWord();
}

void CommonDlgAttrWidget::slotNewPPtItem()
{
    if (isFileWindow())
        emit signalAddPPt();
}

void CommonDlgAttrWidget::slotNewTableItem()
{
    if (isFileWindow())
        emit signalAddTable();
}

// The clock, timer and weather panels are shown with the new material's page.
void CommonDlgAttrWidget::slotNewClockItem()
{
    addNamedInFileWindow(tr("Clock"), ClockKind);
}

void CommonDlgAttrWidget::slotNewTimingItem()
{
    addNamedInFileWindow(tr("Timing"), TimerKind);
}

void CommonDlgAttrWidget::slotNewWeatherItem()
{
    addNamedInFileWindow(tr("Weather"), WeatherKind);
}

// The capture page comes up in any window mode, while the material is made in a file window alone.
void CommonDlgAttrWidget::slotNewWinPrintItem()
{
    showCapturePage(DesktopCaptureKind);
    addNamedInFileWindow(tr("WinPrint"), DesktopCaptureKind);
}
