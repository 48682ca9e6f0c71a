/*
 * Writes the connection settings as nested XML elements and reads them back into the form and the
 * cell records. Loading empties the records, blocks the editing signals, and dispatches on element
 * names in whatever order they come; the grid is resized and redrawn once everything is in. Each
 * branch of the reading loops must consume its element up to the end tag, or the next
 * readNextStartElement would stop in the wrong place. A name changed in saveToXml needs the same
 * change in the reading code.
 */
#include "StandardConnectSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// The element "StandaedCSetting" of a screen's connection: the offsets, grid and
// box sizes, the options, every assigned cell in cable order and the
// insert-or-extract settings.

namespace {

// Text that is no number gives 0, since toInt returns 0 on failure. The read also moves the reader
// past the element's end tag, which the loops rely on.
int elementNumber(QXmlStreamReader& reader)
{
    return reader.readElementText().trimmed().toInt();
}

// A cell record's children; isBlank is skipped where the list says every cell is blank.
UnitBoxTableInfo readUnitBox(QXmlStreamReader& reader, bool blankList)
{
    UnitBoxTableInfo record;
    record.isBlank = blankList;
    // Maps element names to members, so a new numeric field needs one more row here. Both "width"
    // and "wdith" fill the width; if a record has both, the later element wins.
    const QList<QPair<QString, int32_t UnitBoxTableInfo::*>> fields = {
        {"num", &UnitBoxTableInfo::num},         {"sendNum", &UnitBoxTableInfo::sendNum},
        {"portNum", &UnitBoxTableInfo::portNum}, {"startX", &UnitBoxTableInfo::startX},
        {"startY", &UnitBoxTableInfo::startY},   {"width", &UnitBoxTableInfo::width},
        {"wdith", &UnitBoxTableInfo::width},     {"height", &UnitBoxTableInfo::height},
        {"tableX", &UnitBoxTableInfo::tableX},   {"tableY", &UnitBoxTableInfo::tableY}};
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("isBlank") && !blankList) {
            record.isBlank = elementNumber(reader) != 0;
            continue;
        }
        bool read = false;
        for (const auto& field : fields)
            if (name == field.first) {
                // The break below matters after this read: name is a view into the reader's data
                // and must not be compared again once the reader has moved on.
                record.*(field.second) = elementNumber(reader);
                read = true;
                break;
            }
        // An unknown element is skipped whole, since otherwise the loop would step into its
        // children and take them for fields of this record.
        if (!read)
            reader.skipCurrentElement();
    }
    return record;
}

void writeNumber(QXmlStreamWriter& writer, const char* name, int value)
{
    writer.writeTextElement(QLatin1String(name), QString::number(value));
}

} // namespace

void StandardConnectSetting::saveToXml(QXmlStreamWriter* writer) const
{
    writer->writeStartElement("StandaedCSetting");
    // The offsets go first, so that on loading, when setting them checks the grid, the cell list
    // is still empty.
    writeNumber(*writer, "x", m_ui.editX->value());
    writeNumber(*writer, "y", m_ui.editY->value());
    writeNumber(*writer, "columns", m_ui.editColumns->value());
    writeNumber(*writer, "rows", m_ui.editRows->value());
    writeNumber(*writer, "hideLine", m_ui.checkBoxLine->isChecked() ? 1 : 0);
    writeNumber(*writer, "width", m_ui.editWidth->value());
    writeNumber(*writer, "height", m_ui.editHeight->value());
    writeNumber(*writer, "posEmpty", m_ui.checkBoxBlank->isChecked() ? 1 : 0);
    writer->writeStartElement("UnitBoxTableInfoList");
    for (const UnitBoxTableInfo& record : m_unitBoxTableList.records()) {
        writer->writeStartElement("UnitBoxTableInfo");
        writeNumber(*writer, "num", record.num);
        writeNumber(*writer, "sendNum", record.sendNum);
        writeNumber(*writer, "portNum", record.portNum);
        writeNumber(*writer, "startX", record.startX);
        writeNumber(*writer, "startY", record.startY);
        writeNumber(*writer, "width", record.width);
        writeNumber(*writer, "height", record.height);
        writeNumber(*writer, "tableX", record.tableX);
        writeNumber(*writer, "tableY", record.tableY);
        writeNumber(*writer, "isBlank", record.isBlank ? 1 : 0);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    writer->writeStartElement("InsertOrExtract");
    // The modes and counts below are written even while the option is off, so they are there again
    // when it is switched on after a load.
    writeNumber(*writer, "InsertOrExtractEnable", m_ui.checkBox_insertOrextract->isChecked() ? 1 : 0);
    writeNumber(*writer, "InsertColumn", m_ui.comboBox_insertColumn->currentIndex());
    writeNumber(*writer, "InsertColCount", m_ui.spinBox_columnCount->value());
    writeNumber(*writer, "InsertRow", m_ui.comboBox_insertRow->currentIndex());
    writeNumber(*writer, "InsertRowCount", m_ui.spinBox_rowCount->value());
    writer->writeEndElement();
    writer->writeEndElement();
}

void StandardConnectSetting::loadFromXml(QXmlStreamReader* reader)
{
    // readCells appends, so cells left from before the load would otherwise remain beside the new
    // ones.
    m_unitBoxTableList.clear();
    // The offsets stay connected: reading them checks the grid as read so far.
    setEditingBlocked(true);
    const QList<QPair<QString, QSpinBox*>> boxes = {{"x", m_ui.editX},         {"y", m_ui.editY},
                                                    {"columns", m_ui.editColumns}, {"rows", m_ui.editRows},
                                                    {"width", m_ui.editWidth}, {"height", m_ui.editHeight}};
    const auto readCells = [&](bool blankList) {
        while (reader->readNextStartElement()) {
            if (reader->name() == QLatin1String("UnitBoxTableInfo"))
                m_unitBoxTableList.append(readUnitBox(*reader, blankList));
            else
                reader->skipCurrentElement();
        }
    };
    const auto comboIndex = [&](QComboBox* combo) {
        const int index = elementNumber(*reader);
        // An index other than 0 or 1 falls back to 0, insert: a stored 5 would match no item, and
        // -1 would leave the box without a selection.
        combo->setCurrentIndex(index == 0 || index == 1 ? index : 0);
    };
    const auto count = [&](QSpinBox* box, int& kept) {
        // A negative count becomes 0, which the build treats as no shift.
        kept = qMax(elementNumber(*reader), 0);
        box->setValue(kept);
    };
    const auto readInsertOrExtract = [&] {
        while (reader->readNextStartElement()) {
            const QStringRef name = reader->name();
            if (name == QLatin1String("InsertOrExtractEnable")) {
                m_ui.checkBox_insertOrextract->setChecked(elementNumber(*reader) != 0);
                // Called directly because a check box signals only a change: if it already has the
                // loaded state, setChecked alone would trigger nothing.
                InsertOrExtractColRow(m_ui.checkBox_insertOrextract->isChecked());
            } else if (name == QLatin1String("InsertColumn")) {
                comboIndex(m_ui.comboBox_insertColumn);
            } else if (name == QLatin1String("InsertColCount")) {
                count(m_ui.spinBox_columnCount, m_insertColCount);
            } else if (name == QLatin1String("InsertRow")) {
                comboIndex(m_ui.comboBox_insertRow);
            } else if (name == QLatin1String("InsertRowCount")) {
                count(m_ui.spinBox_rowCount, m_insertRowCount);
            } else {
                reader->skipCurrentElement();
            }
        }
    };

    while (reader->readNextStartElement()) {
        const QStringRef name = reader->name();
        bool read = false;
        for (const auto& box : boxes)
            if (name == box.first) {
                // The box limits the value to its range, so a columns element of 0, or one that is
                // no number, becomes 1. An element that is absent leaves the form's earlier value.
                box.second->setValue(elementNumber(*reader));
                read = true;
                break;
            }
        if (read)
            continue;
        if (name == QLatin1String("hideLine"))
            m_ui.checkBoxLine->setChecked(elementNumber(*reader) == 1);
        else if (name == QLatin1String("posEmpty"))
            m_ui.checkBoxBlank->setChecked(elementNumber(*reader) == 1);
        else if (name == QLatin1String("UnitBoxTableInfoList"))
            readCells(false);
        else if (name == QLatin1String("UnitBoxTableInfoBlankList"))
            readCells(true);
        else if (name == QLatin1String("InsertOrExtract"))
            readInsertOrExtract();
        else
            reader->skipCurrentElement();
    }
    // Waits for the end of the loop, because columns, rows and cells may come in any order, and
    // runs before editing is unblocked.
    resizeGrid();
    setEditingBlocked(false);
    updateTableWidget();
}
