/*
 * Turns rows of a table into card records and those into per-port groups and port areas. Input
 * comes from the add and edit forms or from XML and lands in the table as text; rowRecord reads it
 * back whenever records are needed. calcUnitBoxInfoList rebuilds this screen's groups, merges them
 * behind those of the earlier screens, derives the port maps and then makes positions relative.
 * The earlier screens' list therefore has to be set before the result is computed. Sending card
 * and port count from 1 in the table but from 0 in records, in XML and as list indexes.
 */
#include "ComplexConnectSetting.h"

#include "CentralHub.h"
#include "FormParts.h"
#include "LedScreenBase.h"
#include "SendCardInfo.h"
#include "UnitBoxInfoLists.h"
#include "WorkingMode.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The order is relied on: appendRow uses the column as an index into its values, and the edit slot
// counts its four values from kStartXColumn.
enum Column { kSendColumn, kPortColumn, kScanColumn, kStartXColumn, kStartYColumn, kWidthColumn, kHeightColumn };

// Width and height offered for the first card only; once the table has rows, the last row supplies
// them.
constexpr int kDefaultBoxSide = 128;

// The record's fields as the element "UnitBoxInfo" names them, in the order they are written.
const QList<QPair<QLatin1String, int32_t RecvCardPosInfo::*>>& savedFields()
{
    static const QList<QPair<QLatin1String, int32_t RecvCardPosInfo::*>> fields = {
        {QLatin1String("num"), &RecvCardPosInfo::num},         {QLatin1String("sendNum"), &RecvCardPosInfo::sendNum},
        {QLatin1String("portNum"), &RecvCardPosInfo::portNum}, {QLatin1String("startX"), &RecvCardPosInfo::startX},
        {QLatin1String("startY"), &RecvCardPosInfo::startY},   {QLatin1String("width"), &RecvCardPosInfo::width},
        {QLatin1String("height"), &RecvCardPosInfo::height}};
    return fields;
}

// Reads one card up to the end of its element. A field that is absent keeps the record's default,
// text that is no number becomes 0, and the last of several equal names wins.
RecvCardPosInfo readUnitBoxInfo(QXmlStreamReader& reader)
{
    RecvCardPosInfo record;
    while (reader.readNextStartElement()) {
        // Older files spell the width "wdith".
        int32_t RecvCardPosInfo::*field =
            reader.name() == QLatin1String("wdith") ? &RecvCardPosInfo::width : nullptr;
        for (const auto& saved : savedFields())
            if (reader.name() == saved.first)
                field = saved.second;
        // Either branch must consume the child element to its end, or the loop would descend into
        // it instead of going on to the next field.
        if (field)
            record.*field = reader.readElementText().trimmed().toInt();
        else
            reader.skipCurrentElement();
    }
    return record;
}

// Record numbers count from 0 and so serve directly as list indexes. The spin boxes clamp to their
// ranges: a width of 2000 would show as 1024.
void showRecord(const ComplexEditForm& form, const RecvCardPosInfo& record)
{
    form.comboxSend->setCurrentIndex(record.sendNum);
    form.comboxPort->setCurrentIndex(record.portNum);
    form.spinBoxScan->setValue(record.num);
    form.spinBoxX->setValue(record.startX);
    form.spinBoxY->setValue(record.startY);
    form.spinBoxWidth->setValue(record.width);
    form.spinBoxHeight->setValue(record.height);
}

// The area the group's cards cover, as the sending card's port map.
SendCardPortShip portArea(const RecvCardPosInoListInSend& group)
{
    // The group must hold at least one card, since first() is read below; buildPortMaps skips
    // empty groups.
    const QList<RecvCardPosInfo>& cards = group.recvCardList;
    const qint64 left = getMinStartX(cards);
    const qint64 top = getMinStartY(cards);
    // Edges are summed in 64 bits, because a start plus a width can exceed an int. For cards at x
    // 0 and 128, each 128 wide, right becomes 256.
    qint64 right = qint64(cards.first().startX) + cards.first().width;
    qint64 bottom = qint64(cards.first().startY) + cards.first().height;
    for (const RecvCardPosInfo& card : cards) {
        right = std::max(right, qint64(card.startX) + card.width);
        bottom = std::max(bottom, qint64(card.startY) + card.height);
    }
    return portShipOf(group, QPoint(int(left), int(top)), QPoint(wrappedInt(right - left), wrappedInt(bottom - top)));
}

} // namespace

ComplexConnectSetting::ComplexConnectSetting(QWidget* parent)
    : QWidget(parent)
    , m_unitBoxDialog(std::make_unique<QDialog>())
{
    m_ui.setupUi(this);
    m_workingMode = CentralHub::instance()->getWorkingMode();

    QHeaderView* header = m_ui.tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setStretchLastSection(true);
    // Hidden columns still hold their cells, so rowRecord goes on reading a sending card and a
    // port in this mode.
    if (m_workingMode == WorkingRawEthernet) {
        m_ui.tableWidget->setColumnHidden(kSendColumn, true);
        m_ui.tableWidget->setColumnHidden(kPortColumn, true);
    }

    m_unitBoxDialog->setWindowModality(Qt::ApplicationModal);
    m_unitBoxDialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowCloseButtonHint);
    m_unitBoxDialog->setWindowTitle(QObject::tr("Setting Guide"));

    m_ui.btnApplyComplex->hide();
    m_ui.btnLoadAgain->hide();
    connect(m_ui.btnLoadAgain, &QPushButton::clicked, this, &ComplexConnectSetting::slotUpdataFromUnitBoxList);
    connect(m_ui.btnApplyComplex, &QPushButton::clicked, this, &ComplexConnectSetting::slotUpdataToUnitBoxList);
    connect(m_ui.btnAdd, &QPushButton::clicked, this, &ComplexConnectSetting::slotAddUnitBoxDialog);
    connect(m_ui.btnEdit, &QPushButton::clicked, this, &ComplexConnectSetting::slotEditUnitBoxDialog);
    connect(m_ui.btnDelate, &QPushButton::clicked, this, &ComplexConnectSetting::slotDelateUnitBox);
    connect(m_ui.btnClear, &QPushButton::clicked, this, &ComplexConnectSetting::slotClearUnitBox);
}

// Defined here because the header only forward-declares QDialog, and unique_ptr needs the complete
// type to delete it.
ComplexConnectSetting::~ComplexConnectSetting() = default;

// A missing item, an empty cell and text that is no int all read as 0, so callers cannot tell them
// from a typed 0.
int ComplexConnectSetting::cell(int row, int column) const
{
    const QTableWidgetItem* item = m_ui.tableWidget->item(row, column);
    return item ? item->text().trimmed().toInt() : 0;
}

RecvCardPosInfo ComplexConnectSetting::rowRecord(int row) const
{
    RecvCardPosInfo record;
    // The table's 1 becomes 0, and an empty cell becomes -1. Subtracting in 64 bits keeps the
    // lowest int from overflowing.
    record.sendNum = wrappedInt(qint64(cell(row, kSendColumn)) - 1);
    record.portNum = wrappedInt(qint64(cell(row, kPortColumn)) - 1);
    record.num = cell(row, kScanColumn);
    record.startX = cell(row, kStartXColumn);
    record.startY = cell(row, kStartYColumn);
    record.width = cell(row, kWidthColumn);
    record.height = cell(row, kHeightColumn);
    // Stamped on each read, so a changed m_screenIndex takes effect on existing rows without
    // touching the table.
    record.screenNum = m_screenIndex;
    return record;
}

// The inverse of rowRecord: sending card and port go up by 1, so record 0/1 shows as 1/2. It fills
// each column, which lets the edit slot write to the items directly.
void ComplexConnectSetting::appendRow(const RecvCardPosInfo& record)
{
    QTableWidget* table = m_ui.tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    const int values[] = {wrappedInt(qint64(record.sendNum) + 1), wrappedInt(qint64(record.portNum) + 1),
                          record.num,
                          record.startX,
                          record.startY,
                          record.width,
                          record.height};
    for (int column = kSendColumn; column <= kHeightColumn; ++column) {
        QTableWidgetItem* item = FormParts::centredItem(QString::number(values[column]));
        // The sending card cannot be retyped in its cell; changeSendNum still sets it from code.
        if (column == kSendColumn)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, column, item);
    }
}

// Sending card, port and number together identify a card; the rectangle plays no part. The first
// two arguments count from 0, as in the records.
bool ComplexConnectSetting::hasRow(int sendNum, int portNum, int num) const
{
    for (int row = 0; row < m_ui.tableWidget->rowCount(); ++row) {
        const RecvCardPosInfo record = rowRecord(row);
        if (record.sendNum == sendNum && record.portNum == portNum && record.num == num)
            return true;
    }
    return false;
}

void ComplexConnectSetting::setPreUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& list)
{
    m_preUnitBoxInfoList = list;
    // The own groups are built against the earlier screens' list, so they are stale as soon as it
    // changes.
    slotUpdataFromUnitBoxList();
}

// Starts from nothing each time and walks the rows from the top, so row order decides the order in
// which cards join their chain.
void ComplexConnectSetting::buildOwnGroups()
{
    m_ownUnitBoxInfoList.clear();
    for (int row = 0; row < m_ui.tableWidget->rowCount(); ++row)
        appendInChain(m_ownUnitBoxInfoList, m_preUnitBoxInfoList, rowRecord(row));
}

QList<RecvCardPosInoListInSend> ComplexConnectSetting::calcUnitBoxInfoList()
{
    buildOwnGroups();
    QList<RecvCardPosInoListInSend> merged = m_preUnitBoxInfoList;
    mergeUnitBoxInfoLists(merged, m_ownUnitBoxInfoList);
    // Without a manager or its card list the port maps of the last successful run stay in place,
    // while the merged groups are still returned.
    LedScreenBase* manager = CentralHub::instance()->getLedScreenBase();
    if (const QList<SendCardInfo*>* cards = manager ? manager->getSendCardList() : nullptr)
        buildPortMaps(*cards, merged);
    // Has to come after the port maps: portArea needs the positions as entered to find each area's
    // corner and size.
    makePositionsRelative(merged);
    return merged;
}

// The maps follow the order of the sending cards, then that of the groups. A group whose sendNum
// matches no card's address gets no map.
void ComplexConnectSetting::buildPortMaps(const QList<SendCardInfo*>& cards,
                                          const QList<RecvCardPosInoListInSend>& groups)
{
    m_portMapShipList.clear();
    for (const SendCardInfo* card : cards)
        for (const RecvCardPosInoListInSend& group : groups)
            if (group.sendNum == card->card_addr && !group.recvCardList.isEmpty())
                m_portMapShipList.append(portArea(group));
}

// Addresses count from 0 and cells from 1: changing 0 to 2 rewrites each cell that reads 1 as 3.
void ComplexConnectSetting::changeSendNum(int oldAddr, int newAddr)
{
    for (int row = 0; row < m_ui.tableWidget->rowCount(); ++row)
        if (cell(row, kSendColumn) == oldAddr + 1)
            m_ui.tableWidget->item(row, kSendColumn)->setText(QString::number(newAddr + 1));
}

void ComplexConnectSetting::slotUpdataToUnitBoxList()
{
    // Called for its effects on the own groups and the port maps; the merged list is dropped.
    calcUnitBoxInfoList();
}

// Renews only the own groups; neither the table nor the port maps change.
void ComplexConnectSetting::slotUpdataFromUnitBoxList()
{
    buildOwnGroups();
}

// The argument is one of the two members, and both are emptied first so that the dialog never
// carries two pages. The returned reference lasts only until the next call or reset.
ComplexEditForm& ComplexConnectSetting::newDialogForm(std::unique_ptr<ComplexEditForm>& form)
{
    m_addForm.reset();
    m_editForm.reset();
    form = std::make_unique<ComplexEditForm>();
    form->setupUi(m_unitBoxDialog.get());
    connect(form->btnCancel, &QPushButton::clicked, this, &ComplexConnectSetting::slotCloseUnitBoxDialog);
    return *form;
}

void ComplexConnectSetting::slotAddUnitBoxDialog()
{
    ComplexEditForm& form = newDialogForm(m_addForm);
    connect(form.btnOK, &QPushButton::clicked, this, &ComplexConnectSetting::slotAddUnitBox);

    RecvCardPosInfo defaults;
    defaults.width = kDefaultBoxSide;
    defaults.height = kDefaultBoxSide;
    const int rows = m_ui.tableWidget->rowCount();
    if (rows == 0) {
        defaults.num = nextCardNumber(m_preUnitBoxInfoList, 0, 0);
    } else {
        // Repeats the last row with the next number: after card 5 the form offers 6, with the same
        // ports and rectangle to adjust.
        defaults = rowRecord(rows - 1);
        ++defaults.num;
    }

    m_unitBoxDialog->raise();
    // show() returns at once, unlike exec() in the edit slot, so the dialog stays open and several
    // cards can be added in turn.
    m_unitBoxDialog->show();
    // Must follow newDialogForm, whose setup labels the button "OK".
    form.btnOK->setText(QObject::tr("Add"));
    showRecord(form, defaults);
    if (m_workingMode == WorkingRawEthernet) {
        form.comboxSend->setEnabled(false);
        form.comboxPort->setEnabled(false);
    }
}

void ComplexConnectSetting::slotAddUnitBox()
{
    if (!m_addForm)
        return;
    const ComplexEditForm& form = *m_addForm;
    RecvCardPosInfo record;
    record.num = form.spinBoxScan->value();
    record.sendNum = form.comboxSend->currentIndex();
    record.portNum = form.comboxPort->currentIndex();
    record.startX = form.spinBoxX->value();
    record.startY = form.spinBoxY->value();
    record.width = form.spinBoxWidth->value();
    record.height = form.spinBoxHeight->value();
    // A card that an earlier screen already uses is refused without a message, and so is one
    // already in this table.
    for (const RecvCardPosInoListInSend& group : m_preUnitBoxInfoList)
        for (const RecvCardPosInfo& card : group.recvCardList)
            if (card.num == record.num && card.sendNum == record.sendNum && card.portNum == record.portNum)
                return;
    if (hasRow(record.sendNum, record.portNum, record.num))
        return;
    appendRow(record);
    // Readies the form for the next card. At the top of the box's range the number stays put, and
    // the next click is then refused as a duplicate.
    form.spinBoxScan->stepBy(1);
}

// Takes the last row, whichever one is selected; an empty table is left alone.
void ComplexConnectSetting::slotDelateUnitBox()
{
    const int rows = m_ui.tableWidget->rowCount();
    if (rows > 0)
        m_ui.tableWidget->removeRow(rows - 1);
}

void ComplexConnectSetting::slotClearUnitBox()
{
    m_ui.tableWidget->setRowCount(0);
}

void ComplexConnectSetting::slotEditUnitBoxDialog()
{
    ComplexEditForm& form = newDialogForm(m_editForm);
    connect(form.btnOK, &QPushButton::clicked, m_unitBoxDialog.get(), &QDialog::accept);
    const int row = m_ui.tableWidget->currentRow();
    if (m_ui.tableWidget->rowCount() == 0 || row < 0)
        return;

    showRecord(form, rowRecord(row));
    // The identifying fields are locked, so an edit can only move or resize a card and cannot make
    // it a duplicate.
    for (QWidget* fixed : std::initializer_list<QWidget*>{form.comboxSend, form.comboxPort, form.spinBoxScan})
        fixed->setEnabled(false);
    form.btnOK->setText(QObject::tr("Edit"));

    m_unitBoxDialog->raise();
    // The form may have been replaced while the dialog ran.
    if (m_unitBoxDialog->exec() != QDialog::Accepted || !m_editForm || row >= m_ui.tableWidget->rowCount())
        return;
    const int values[] = {m_editForm->spinBoxX->value(), m_editForm->spinBoxY->value(),
                          m_editForm->spinBoxWidth->value(), m_editForm->spinBoxHeight->value()};
    // Column 3 takes value 0 and column 6 takes value 3; the three identifying columns are not
    // written.
    for (int column = kStartXColumn; column <= kHeightColumn; ++column)
        m_ui.tableWidget->item(row, column)->setText(QString::number(values[column - kStartXColumn]));
}

// Closing a dialog that runs in exec() rejects it, so a pending edit is dropped. Cards already
// added stay in the table.
void ComplexConnectSetting::slotCloseUnitBoxDialog()
{
    m_unitBoxDialog->close();
}

// The table as it stands, each row as the compute reads it, so that rows
// changed since the last apply are not lost.
void ComplexConnectSetting::saveToXml(QXmlStreamWriter* writer) const
{
    writer->writeStartElement("ComplexCSetting");
    for (int row = 0; row < m_ui.tableWidget->rowCount(); ++row) {
        const RecvCardPosInfo record = rowRecord(row);
        writer->writeStartElement("UnitBoxInfo");
        // Records are written, not cell texts, so sending card 1 is saved as 0; appendRow adds the
        // 1 back on loading.
        for (const auto& field : savedFields())
            writer->writeTextElement(field.first, QString::number(record.*(field.second)));
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

void ComplexConnectSetting::loadFromXml(QXmlStreamReader* reader)
{
    QList<RecvCardPosInfo> records;
    while (reader->readNextStartElement()) {
        if (reader->name() == QLatin1String("UnitBoxInfo"))
            records.append(readUnitBoxInfo(*reader));
        else
            reader->skipCurrentElement();
    }
    // The old rows go only after reading has ended. Loading replaces the table but leaves the own
    // groups as they were until they are next rebuilt.
    m_ui.tableWidget->setRowCount(0);
    for (const RecvCardPosInfo& record : records)
        appendRow(record);
}

#include "moc_ComplexConnectSetting.cpp"
