// The table editor's cell and grid formatting: table-wide colours, grid, sizes and
// name, the format of the selected cells, and showing a clicked cell's format.
#include "TableEdit.h"

#include "IDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Weights above this read back as bold.
constexpr int kBoldAbove = 57;

// The combo box item whose text is exactly text, else the first one.
void selectTextOrFirst(QComboBox* box, const QString& text)
{
    // The match is on the whole text and respects case, so "arial" does not find "Arial".
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText returns -1 when nothing matches. A font sized in pixels, for example, reports the
    // point size -1, and the size box then falls back to its first entry.
    box->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

// The test for black compares text, so it needs the lower-case #rrggbb form that QColor::name()
// gives; "black" or "#000" would get the ordinary icon.
void TableEdit::showColour(QPushButton* button, const QString& colour)
{
    button->setIcon(QIcon(colour == QLatin1String("#000000") ? QStringLiteral(":/main_page/images/FontColor_black.png")
                                                             : QStringLiteral(":/main_page/images/FontColor.png")));
    button->setStyleSheet(QStringLiteral("background-color: %1; ").arg(colour));
}

// setStyleSheet replaces the table's whole sheet. Any other rule put on the table widget itself
// would be lost here and has to be added to this string.
void TableEdit::showGridColour()
{
    ui_.tableWidget->setStyleSheet(QStringLiteral("gridline-color: %1; ").arg(gridColor_));
}

// Stores and shows the colour without marking the table as modified. The Excel import passes
// gridColor_ itself, already set by importCell, so that the button and the grid catch up with it.
void TableEdit::setGridColor(const QString& colour)
{
    gridColor_ = colour;
    showColour(ui_.pBtn_gridColor, colour);
    showGridColour();
}

// Changes the stored colour and its button only; the cells keep their colours until colourAllCells
// paints them.
void TableEdit::setTableColor(const QString& colour)
{
    tableColor_ = colour;
    showColour(ui_.pBtn_tableColor, colour);
}

void TableEdit::setTableBack(const QString& colour)
{
    tableBack_ = colour;
    showColour(ui_.pBtn_tableBackColor, colour);
}

// paint is the item's setForeground or setBackground, so one loop serves both colours. Marking the
// table as modified is left to the caller.
void TableEdit::colourAllCells(void (QTableWidgetItem::*paint)(const QBrush&), const QString& colour)
{
    QTableWidget* table = ui_.tableWidget;
    const QBrush brush{QColor(colour)};
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QTableWidgetItem* cell = table->item(row, column)) // a loaded file may leave gaps
                (cell->*paint)(brush);
}

// Asks for a table-wide colour starting at colour; a choice is stored, shown on
// button and marks the table.
bool TableEdit::chooseTableColour(QWidget* parent, QString& colour, QPushButton* button)
{
    // An invalid colour means the dialog was cancelled; nothing has been changed at that point.
    const QColor chosen = dialogs_.color(parent, QString(), QColor(colour));
    if (!chosen.isValid())
        return false;
    // colour refers to the caller's own member, so this line is what stores the choice. name()
    // writes #rrggbb and drops any transparency.
    colour = chosen.name();
    showColour(button, colour);
    modified_ = true;
    return true;
}

void TableEdit::slotTableTextColorChange()
{
    // The member already holds the new colour when it is passed on to the cells, because
    // chooseTableColour writes it before returning true.
    if (chooseTableColour(nullptr, tableColor_, ui_.pBtn_tableColor))
        colourAllCells(&QTableWidgetItem::setForeground, tableColor_);
}

void TableEdit::slotTableBackColorChange()
{
    if (chooseTableColour(this, tableBack_, ui_.pBtn_tableBackColor))
        colourAllCells(&QTableWidgetItem::setBackground, tableBack_);
}

void TableEdit::slotLineColorChange()
{
    // The grid colour is no property of the items, so the table's style sheet is all that has to
    // change.
    if (chooseTableColour(nullptr, gridColor_, ui_.pBtn_gridColor))
        showGridColour();
}

void TableEdit::slotLineWidthChange(const QString& text)
{
    // Text that is no number gives 0.
    lineWidth_ = text.toInt();
    modified_ = true;
}

void TableEdit::slotTableColumnWidthChange(int width)
{
    QTableWidget* table = ui_.tableWidget;
    for (int column = 0; column < table->columnCount(); ++column) {
        // Only a real difference marks the table. With columns of 80, 80 and 100 pixels and a
        // width of 80, just the third is changed; with all three at 80 modified_ stays as it was.
        if (table->columnWidth(column) != width) {
            table->setColumnWidth(column, width);
            modified_ = true;
        }
    }
}

void TableEdit::slotTableRowHeightChange(int height)
{
    QTableWidget* table = ui_.tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->rowHeight(row) != height) {
            table->setRowHeight(row, height);
            modified_ = true;
        }
    }
}

void TableEdit::slotTableNameChanged(const QString& /*text*/)
{
    tableName_ = ui_.editTableName->text();
    modified_ = true;
}

void TableEdit::setTableName(const QString& name)
{
    tableName_ = name;
    // setText would emit textChanged as typing does; blocked, showing a name can't mark the table
    // as modified through that signal.
    const QSignalBlocker blocker(ui_.editTableName);
    ui_.editTableName->setText(name);
}

// Changes one property of each selected cell's own font; true when a cell was selected.
template <typename Change>
bool TableEdit::changeSelectedFonts(Change change)
{
    const QList<QTableWidgetItem*> cells = ui_.tableWidget->selectedItems();
    for (QTableWidgetItem* cell : cells) {
        // Each cell's font is copied, altered and set back, so a selection of mixed fonts keeps
        // its differences: making it bold leaves one cell's italics and another's size alone.
        QFont font = cell->font();
        change(font);
        cell->setFont(font);
    }
    if (cells.isEmpty())
        return false;
    modified_ = true;
    return true;
}

// An oblique font shows as italic too, since anything but the normal style counts.
void TableEdit::showFontButtons(const QFont& font)
{
    ui_.btnTabBold->setChecked(font.weight() > kBoldAbove);
    ui_.btnTabItalic->setChecked(font.style() != QFont::StyleNormal);
    ui_.btnTabBaseLine->setChecked(font.underline());
}

void TableEdit::slotItemFontChange(const QString& family)
{
    changeSelectedFonts([&family](QFont& font) { font.setFamily(family); });
}

void TableEdit::slotItemNameSizeChange(const QString& size)
{
    const int points = size.toInt();
    // Empty text or text such as "12pt" converts to 0, and a font takes only point sizes above 0,
    // so such input changes nothing.
    if (points <= 0)
        return;
    // last() needs a selection that isn't empty, which the true result guarantees. With several
    // cells selected the buttons show the last one's font.
    if (changeSelectedFonts([points](QFont& font) { font.setPointSize(points); }))
        showFontButtons(ui_.tableWidget->selectedItems().last()->font());
}

void TableEdit::slotItemBoldChange(bool on)
{
    if (changeSelectedFonts([on](QFont& font) { font.setWeight(on ? QFont::Bold : QFont::Normal); }))
        showFontButtons(ui_.tableWidget->selectedItems().last()->font());
}

void TableEdit::slotItemItalicChange(bool on)
{
    if (changeSelectedFonts([on](QFont& font) { font.setItalic(on); }))
        showFontButtons(ui_.tableWidget->selectedItems().last()->font());
}

void TableEdit::slotItemUnderlineChange(bool on)
{
    changeSelectedFonts([on](QFont& font) { font.setUnderline(on); });
}

// The cells take the alignment whether the button was checked or unchecked; the
// button shows what the click left, the other two show nothing.
void TableEdit::alignSelected(int alignment, QPushButton* button, bool on)
{
    const QList<QTableWidgetItem*> cells = ui_.tableWidget->selectedItems();
    for (QTableWidgetItem* cell : cells)
        cell->setTextAlignment(alignment);
    if (!cells.isEmpty())
        modified_ = true;
    for (QPushButton* each : {ui_.btnTabLeft, ui_.btnTabCenter, ui_.btnTabRight})
        each->setChecked(each == button && on);
}

void TableEdit::slotItemLeftTextChange(bool on)
{
    alignSelected(kAlignLeft, ui_.btnTabLeft, on);
}

void TableEdit::slotItemCenterTextChange(bool on)
{
    alignSelected(kAlignCentre, ui_.btnTabCenter, on);
}

void TableEdit::slotItemRightTextChange(bool on)
{
    alignSelected(kAlignRight, ui_.btnTabRight, on);
}

// start is only the colour the dialog opens with. The choice goes to the selected cells and the
// item's button, while the table-wide colour stays as it is.
void TableEdit::colourSelected(void (QTableWidgetItem::*paint)(const QBrush&), const QString& start,
                               QPushButton* button)
{
    const QColor colour = dialogs_.color(nullptr, QString(), QColor(start));
    if (!colour.isValid())
        return;
    for (QTableWidgetItem* cell : ui_.tableWidget->selectedItems())
        (cell->*paint)(QBrush(colour));
    showColour(button, colour.name());
    modified_ = true;
}

void TableEdit::slotItemTextColorChange()
{
    colourSelected(&QTableWidgetItem::setForeground, tableColor_, ui_.pBtn_itemColor);
}

void TableEdit::slotItemBackColorChange()
{
    colourSelected(&QTableWidgetItem::setBackground, tableBack_, ui_.pBtn_itemBackColor);
}

void TableEdit::slotSelectedItemChanged()
{
    // Without a selection the item settings are disabled, as they would have no cells to act on.
    ui_.groupBox_ItemSetting->setEnabled(!ui_.tableWidget->selectedRanges().isEmpty());
}

void TableEdit::slotSelectItemChange(QTableWidgetItem* item)
{
    // The Excel import passes the item at row 0, column 0, which is null when the table has no
    // cells.
    if (!item)
        return;
    // Filling the widgets below must not count as editing: the clicked column's width, for one,
    // would reach slotTableColumnWidthChange, which gives it to every column. A return added
    // further down has to connect the signals again first.
    disconnectFormatSignals();
    QTableWidget* table = ui_.tableWidget;
    ui_.spinBox_columnWidth->setValue(table->columnWidth(item->column()));
    ui_.spinBox_rowHeight->setValue(table->rowHeight(item->row()));
    const QFont font = item->font();
    selectTextOrFirst(ui_.comboBox_font_Table, font.family());
    selectTextOrFirst(ui_.comTabTextSize, QString::number(font.pointSize()));
    showFontButtons(font);
    const int alignment = item->textAlignment();
    // The alignment is a set of flags, so each button tests its own bit and a vertical flag beside
    // it does no harm: centred both ways checks only the centre button.
    ui_.btnTabLeft->setChecked(alignment & Qt::AlignLeft);
    ui_.btnTabCenter->setChecked(alignment & Qt::AlignHCenter);
    ui_.btnTabRight->setChecked(alignment & Qt::AlignRight);
    // An item without a foreground brush reports the default brush's black, so the button shows
    // #000000.
    showColour(ui_.pBtn_itemColor, item->foreground().color().name());
    showColour(ui_.pBtn_itemBackColor, item->background().color().name());
    modified_ = true;
    connectFormatSignals();
}
