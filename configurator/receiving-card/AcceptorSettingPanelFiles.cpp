/*
 * Saves and loads the panel's settings as led 1.0 XML, and keeps the player boxes' connection
 * settings in a file of their own. Both saveTo and saveAllParameters write through saveParaFile
 * and writeParameterDocument; loadFrom reads through loadParaFile, which checks the whole text
 * before readParameterElement hands each child of the root to its reader. m_saveDevicePart and
 * m_loadDevicePart are requests for one call: the caller sets them just before, and saveParaFile
 * or loadParaFile clears them whatever the outcome. Element names, odd spellings included, are the
 * file format and must match between writer and reader.
 */
#include "AcceptorSettingPanel.h"
#include "BoxFileName.h"
#include "BoxPhonyTypeTable.h"
#include "CentralHub.h"
#include "CheckedSaveFile.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "OwnFile.h"
#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "MutilConnectCSetting.h"
#include "PatternStage.h"
#include "ScanPointPara.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"
#include "WorkingMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>

namespace {

// Appended directly to a folder path, so that path must already end in a separator.
const QString kParameterFile = QStringLiteral("LED.kvattr");

// Leaves the root element open for the caller's children; writeEndDocument closes it. The name and
// version must stay the ones enterLedDocument accepts.
void startLedDocument(QXmlStreamWriter& xml)
{
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE led>"));
    xml.writeStartElement(QStringLiteral("led"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
}

// Moves the reader onto the root and checks that it is an led 1.0 document.
bool enterLedDocument(QXmlStreamReader& xml)
{
    if (!xml.readNextStartElement())
        return false;
    if (xml.name() != QLatin1String("led") || xml.attributes().value(QLatin1String("version")) != QLatin1String("1.0")) {
        // Raised on the reader itself, so loadParaFile reports a wrong root the same way as broken
        // XML, with a line number.
        xml.raiseError(QObject::tr("The file is not an led version 1.0 file."));
        return false;
    }
    return true;
}

// Each point as (x << 16) | (y & 0xFFFF), a signed 32-bit value, followed by ",".
QString pointListText(const QList<QPoint>& points)
{
    // Point (3, 5) gives 3 * 65536 + 5 and is written as "196613,". Point (-1, 2) gives "-65534,".
    // Only the low 16 bits of each coordinate are kept.
    QString text;
    for (const QPoint& point : points)
        text += QString::number(qint32(quint32(point.x()) << 16 | (quint32(point.y()) & 0xFFFF))) + ',';
    return text;
}

// Reverses pointListText. The piece after the last comma is dropped unread, so each number needs
// its comma: "196613," splits into "196613" and an empty piece. Empty text splits into one empty
// piece and so gives an empty list.
QList<QPoint> pointsFromText(const QString& text)
{
    QStringList pieces = text.split(',');
    pieces.removeLast();
    QList<QPoint> points;
    for (const QString& piece : qAsConst(pieces)) {
        // A piece that is not a number becomes 0, which is the point (0, 0).
        const qint32 value = piece.toInt();
        // The value is signed, so the shift restores a negative x: -65534 gives x = -1 and y = 2.
        // y always comes back in the range 0 to 65535.
        points.append(QPoint(value >> 16, value & 0xFFFF));
    }
    return points;
}

void writeNumber(QXmlStreamWriter& xml, const char* name, int value)
{
    xml.writeTextElement(QLatin1String(name), QString::number(value));
}

// A file named by the operator is replaced only when it may be written; a
// read-only one is reported, not made writable behind the operator's back.
bool refuseReadOnly(const QString& path, QString* error)
{
    // True means refused. A file that does not exist yet is not refused, and error may be null
    // when the caller has nobody to tell.
    if (!QFile::exists(path) || (QFile::permissions(path) & QFileDevice::WriteOwner))
        return false;
    if (error)
        *error = QObject::tr("The file is read-only.");
    return true;
}

} // namespace

// Leaves the reader on the element's end tag. Child elements are skipped instead of raising an
// error, and text that is not a number gives 0.
int AcceptorSettingPanel::readNumber(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements).toInt();
}

// Shared by the parameter file and the player-box connection file. The element is written even
// without connection settings, and is then empty.
void AcceptorSettingPanel::writeConnection(QXmlStreamWriter& xml) const
{
    xml.writeStartElement(QStringLiteral("MutilConnection"));
    if (m_connectSetting)
        m_connectSetting->saveToXml(&xml);
    xml.writeEndElement();
}

void AcceptorSettingPanel::writeParameterDocument(QXmlStreamWriter& xml)
{
    startLedDocument(xml);
    writeConnection(xml);

    xml.writeStartElement(QStringLiteral("customUnitbox"));
    // Must come before pointList: readCustomUnitBox passes the flag and the points to the screen
    // as soon as it meets the points.
    writeNumber(xml, "enableCustomUnitBox", m_customUnitBox.enableCustomUnitBox ? 1 : 0);
    writeNumber(xml, "row", m_customUnitBox.row);
    writeNumber(xml, "column", m_customUnitBox.column);
    writeNumber(xml, "scanModeIndex", m_customUnitBox.scanModeIndex);
    xml.writeTextElement(QStringLiteral("pointList"), pointListText(m_customUnitBox.pointList));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("customLoadSize"));
    // Must come before the two sizes: readCustomLoadSize puts a size into the form only if the
    // flag has been read as set.
    writeNumber(xml, "isCustomLoadSize", ui.checkBox_CustomSize->isChecked() ? 1 : 0);
    writeNumber(xml, "loadWidth", ui.editloadW->value());
    writeNumber(xml, "loadHeight", ui.editloadH->value());
    xml.writeEndElement();

    LedScreenBase* base = screenBase();
    const UnitBoxPara* record = base ? base->getCurrentUnitboxPara() : nullptr;
    // Only a custom scan table is stored in full. The block is the memory image of scanPoint_para
    // in base64, so a change to that struct's size or layout changes what older files mean to
    // readScanPointBlock.
    if (record && record->boxPhonyType == BoxPhonyTypeTable::kCustomScanTable) {
        const QByteArray block(reinterpret_cast<const char*>(base->getUnitBoxPapr()), sizeof(scanPoint_para));
        xml.writeStartElement(QStringLiteral("intelligent_unitbox_para"));
        xml.writeTextElement(QStringLiteral("currentUnitBoxPara"), QString::fromLatin1(block.toBase64()));
        xml.writeEndElement();
    }

    if (m_saveDevicePart) {
        // Brings the form's values into the record first, so that the device object writes the
        // current settings.
        setParaFromUI();
        const int mode = workingMode();
        if (mode == WorkingSendingCard)
            m_hub->getTransmitterDeck()->subSaveUnitBoxParaToFile(&xml);
        else if (mode == WorkingRawEthernet)
            m_hub->getLedScreenManager()->subSaveUnitBoxParaToFile(&xml);
        // 0 stands for a black screen and 1 for keeping the last frame, as readShutDownState
        // expects.
        writeNumber(xml, "shurtDownState", ui.radioButton_setBlackScreen->isChecked() ? 0 : 1);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

// Returns true only when the finished file was committed. The caller should pass an empty error
// string, because text already in it is kept.
bool AcceptorSettingPanel::saveParaFile(const QString& path, QString* error)
{
    CheckedSaveFile file(path);
    bool written = false;
    // The read-only test comes first, so a refused file is never opened.
    if (!refuseReadOnly(path, error) && file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QXmlStreamWriter xml(&file.device());
        writeParameterDocument(xml);
        written = file.commit();
    }
    // Keeps the read-only message if there is one; otherwise the file's own error is given.
    if (!written && error && error->isEmpty())
        *error = file.errorString();
    // Cleared after a failure too, or the next ordinary save would carry the device part.
    m_saveDevicePart = false;
    return written;
}

// A missing file counts as success and leaves the settings alone. On false, error is filled only
// for bad content; a file that could not be opened has already been reported in a dialog here.
bool AcceptorSettingPanel::loadParaFile(const QString& path, bool readArgument, QString* error)
{
    // The shut-down choice is the file's to make, or fixed when there is none.
    const auto takeShutDownChoice = [this] {
        ui.groupBox_shutDown->setEnabled(false);
        if (workingMode() == WorkingSendingCard)
            ui.radioButton_setLastFrame->setChecked(true);
    };
    if (!QFile::exists(path)) {
        takeShutDownChoice();
        m_loadDevicePart = false;
        return true;
    }
    // Whoever asked for the file, one that cannot be read is told at once.
    QFile file;
    QString unread;
    if (!OwnFile::open(file, path, QIODevice::ReadOnly | QIODevice::Text, &unread)) {
        m_hub->dialogs().warning(nullptr, tr("hint"), tr("Cannot read file %1:\n%2").arg(path, unread));
        m_loadDevicePart = false;
        return false;
    }
    // Held in memory because it is parsed twice, once to check it and once to take the values.
    const QByteArray content = file.readAll();
    // The whole file is checked before anything is taken from it: a file that is
    // not a parameters file, or breaks off half-way, leaves the panel as it was.
    QString why;
    QXmlStreamReader check(content);
    const bool led = enterLedDocument(check);
    // Reading on to the end is what brings out errors further down, such as a missing end tag;
    // entering the root alone would not find them.
    while (led && !check.atEnd())
        check.readNext();
    if (check.hasError())
        why = tr("%1 (line %2)").arg(check.errorString()).arg(check.lineNumber());
    else if (!led)
        why = tr("The file is not an led version 1.0 file.");
    if (!why.isEmpty()) {
        qWarning().noquote() << "Screen parameter file" << path << "not loaded:" << why;
        if (error)
            *error = why;
        m_loadDevicePart = false;
        return false;
    }
    takeShutDownChoice();
    // Paired with the call that lifts the block below. Nothing may return in between, or the
    // form's signals would stay blocked.
    blockParaSignals(true);
    QXmlStreamReader xml(content);
    // The second reader starts at the top again and has to enter the root before its children can
    // be read. The check above has already shown that this succeeds.
    enterLedDocument(xml);
    while (xml.readNextStartElement())
        readParameterElement(xml, readArgument);
    m_loadDevicePart = false;
    blockParaSignals(false);
    // The figures are worked out once from the final values, after all elements have been read.
    slotLoadSizeChange();
    setWarningVisible(false);
    return true;
}

// Each branch must consume its element whole, since the caller's loop goes on from wherever the
// reader is left. The conditions stand beside the names so that an unwanted element falls through
// to the skip.
void AcceptorSettingPanel::readParameterElement(QXmlStreamReader& xml, bool readArgument)
{
    const QStringRef name = xml.name();
    if (name == QLatin1String("Argument") && readArgument)
        loadArgumentFromFile(&xml, readArgument);
    else if (name == QLatin1String("MutilConnection") && m_connectSetting)
        m_connectSetting->loadFromXml(&xml);
    else if (name == QLatin1String("customUnitbox"))
        readCustomUnitBox(xml);
    else if (name == QLatin1String("customLoadSize"))
        readCustomLoadSize(xml);
    else if (name == QLatin1String("intelligent_unitbox_para"))
        readScanPointBlock(xml);
    else if (name == QLatin1String("shurtDownState") && m_loadDevicePart)
        readShutDownState(xml);
    else if (name == QLatin1String("UnitBox") && m_loadDevicePart)
        readDevicePart(xml);
    else
        xml.skipCurrentElement();
}

void AcceptorSettingPanel::readCustomUnitBox(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("enableCustomUnitBox")) {
            m_customUnitBox.enableCustomUnitBox = readNumber(xml) != 0;
        } else if (name == QLatin1String("row")) {
            m_customUnitBox.row = readNumber(xml);
        } else if (name == QLatin1String("column")) {
            m_customUnitBox.column = readNumber(xml);
        } else if (name == QLatin1String("scanModeIndex")) {
            m_customUnitBox.scanModeIndex = readNumber(xml);
        } else if (name == QLatin1String("pointList")) {
            m_customUnitBox.pointList = pointsFromText(xml.readElementText());
            // The points go to the screen at once, together with the enable flag as it stands at
            // this moment.
            if (LedScreenBase* base = screenBase())
                base->setCustomUnitBoxPara(m_customUnitBox.enableCustomUnitBox, m_customUnitBox.pointList);
        } else {
            xml.skipCurrentElement();
        }
    }
}

void AcceptorSettingPanel::readCustomLoadSize(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("isCustomLoadSize")) {
            m_isCustomLoadSize = readNumber(xml) != 0;
        } else if (name == QLatin1String("loadWidth")) {
            m_loadWidth = readNumber(xml);
            // The number is remembered in any case, but the form changes only when a custom size
            // is switched on.
            if (m_isCustomLoadSize)
                ui.editloadW->setValue(m_loadWidth);
        } else if (name == QLatin1String("loadHeight")) {
            m_loadHeight = readNumber(xml);
            if (m_isCustomLoadSize)
                ui.editloadH->setValue(m_loadHeight);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// A block shorter than the scan-point block is refused and the block kept: half
// of it new and half old would describe no scan at all.
void AcceptorSettingPanel::readScanPointBlock(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("currentUnitBoxPara")) {
            xml.skipCurrentElement();
            continue;
        }
        const QByteArray block = QByteArray::fromBase64(xml.readElementText().toLocal8Bit());
        LedScreenBase* base = screenBase();
        // A longer block is accepted, and only its leading sizeof(scanPoint_para) bytes are
        // copied.
        if (block.size() < int(sizeof(scanPoint_para)))
            qWarning() << "Scan-point block of" << block.size() << "bytes refused";
        else if (base)
            std::memcpy(static_cast<void*>(base->getUnitBoxPapr()), block.constData(), sizeof(scanPoint_para));
    }
}

void AcceptorSettingPanel::readShutDownState(QXmlStreamReader& xml)
{
    // loadParaFile has already chosen the last frame for sending cards, so the file's value is
    // passed over.
    if (workingMode() == WorkingSendingCard) {
        xml.skipCurrentElement();
        return;
    }
    // Only 1 selects the last frame; any other number, and text that reads as 0, selects the black
    // screen.
    if (readNumber(xml) == 1)
        ui.radioButton_setLastFrame->setChecked(true);
    else
        ui.radioButton_setBlackScreen->setChecked(true);
}

// The device object of the current mode reads the element into its record, and the form is then
// filled from that record. In other modes the element is skipped, but the form is still refreshed
// from the current record.
void AcceptorSettingPanel::readDevicePart(QXmlStreamReader& xml)
{
    const int mode = workingMode();
    if (mode == WorkingSendingCard)
        m_hub->getTransmitterDeck()->subLoadUnitBoxParaFromFile(&xml);
    else if (mode == WorkingRawEthernet)
        m_hub->getLedScreenManager()->subLoadUnitBoxParaFromFile(&xml);
    else
        xml.skipCurrentElement();
    LedScreenBase* base = screenBase();
    if (const UnitBoxPara* record = base ? base->getCurrentUnitboxPara() : nullptr) {
        // Set before setUIFromPara so that it holds while the form is being filled.
        m_loadSizeFromRecord = true;
        setUIFromPara(record);
    }
}

QString AcceptorSettingPanel::fileDialogFolder() const
{
    return m_lastDirectory.isEmpty() ? m_hub->getRootPath() : m_lastDirectory;
}

void AcceptorSettingPanel::loadFrom()
{
    const QString file = m_hub->dialogs().openFileName(nullptr, tr("Load led screen parameters file"),
                                                       fileDialogFolder(), tr("Screen Parameter Files (*.kvattr)"));
    if (file.isEmpty())
        return;
    // Asks for the shut-down choice and the device part as well; loadParaFile drops the request on
    // every way out.
    m_loadDevicePart = true;
    QString error;
    // An empty error after a failure means the operator has already been told, so a second dialog
    // is avoided.
    if (!loadParaFile(file, true, &error) && !error.isEmpty())
        m_hub->dialogs().warning(nullptr, tr("hint"), tr("Cannot load file %1:\n%2").arg(file, error));
}

void AcceptorSettingPanel::saveTo()
{
    // The name of the chosen line type is offered as the file name.
    const QString proposed = fileDialogFolder() + QDir::separator() + ui.comBox_lineType->currentText();
    const QString path = m_hub->dialogs().saveFileName(nullptr, tr("Save led screen parameters file"), proposed,
                                                       tr("Parameter Files (*.kvattr)"));
    if (path.isEmpty())
        return;
    // Remembered before writing, so the next dialog opens in this folder even if the save fails.
    m_lastDirectory = QFileInfo(path).absolutePath();
    m_saveDevicePart = true;
    QString error;
    if (!saveParaFile(path, &error)) {
        sayNotWritten(path, error);
        return;
    }
    if (ui.label_warning->isVisible())
        setWarningVisible(false);
}

void AcceptorSettingPanel::sayNotWritten(const QString& path, const QString& error)
{
    m_hub->dialogs().warning(nullptr, tr("hint"), tr("Cannot write file %1:\n%2.").arg(path, error));
}

QString AcceptorSettingPanel::playerBoxConnectFile(const QString& dir) const
{
    return BoxFileName::path(dir, m_hub->getMediaCrateManager()->getCurrectPlayerBoxId());
}

// Works without messages: with no path, a read-only file or a failed open, nothing is written and
// nobody is told.
void AcceptorSettingPanel::savePlayerBoxConnect(const QString& dir)
{
    const QString path = playerBoxConnectFile(dir);
    if (path.isEmpty() || refuseReadOnly(path, nullptr))
        return;
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QXmlStreamWriter xml(&file.device());
    startLedDocument(xml);
    writeConnection(xml);
    // Also closes the root element that startLedDocument left open.
    xml.writeEndDocument();
    file.commit();
}

// Takes the settings in a single pass as they are read, without the full check loadParaFile makes
// first. A file that cannot be opened, or has another root, leaves the connection settings
// unchanged.
void AcceptorSettingPanel::loadPlayerBoxConnect(const QString& dir)
{
    const QString path = playerBoxConnectFile(dir);
    if (path.isEmpty())
        return;
    QFile file;
    if (!OwnFile::open(file, path, QIODevice::ReadOnly | QIODevice::Text))
        return;
    QXmlStreamReader xml(&file);
    if (!enterLedDocument(xml))
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("MutilConnection") && m_connectSetting)
            m_connectSetting->loadFromXml(&xml);
        else
            xml.skipCurrentElement();
    }
}

// A relative path or one with ".." is no place the player named: nothing goes there.
QString AcceptorSettingPanel::arrangementPath() const
{
    const QString path = m_arrangementPath.isEmpty() ? m_hub->getRootPath() : m_arrangementPath;
    // Separators are unified first so that the split finds whole components on each platform.
    // "D:/show/../x" is refused, while a folder called "a..b" passes.
    if (QDir::isRelativePath(path) || QDir::fromNativeSeparators(path).split('/').contains(QLatin1String(".."))) {
        qWarning() << "Arrangement path refused:" << path;
        return {};
    }
    return path;
}

// The copy replaces the file at the arrangement path only once it is complete.
void AcceptorSettingPanel::copyToArrangementPath(const QString& parameterPath) const
{
    QString target = arrangementPath();
    if (target.isEmpty())
        return;
    // The path may name a folder or a file: "D:/show/" becomes "D:/show/LED.kvattr", while
    // "D:/show/wall.kvattr" is used as it stands.
    if (!target.contains(QLatin1String(".kvattr")))
        target += kParameterFile;
    // With no arrangement path set, the target comes out as the parameter file itself, and there
    // is nothing to copy.
    if (target == parameterPath)
        return;
    QFile source;
    QString unread;
    if (!OwnFile::open(source, parameterPath, QIODevice::ReadOnly, &unread)) {
        qWarning().noquote() << "Parameter file not copied to" << target << ":" << unread;
        return;
    }
    CheckedSaveFile::write(target, source.readAll());
}

void AcceptorSettingPanel::savePlayerBoxFiles()
{
    MediaCrate* crate = m_hub->getMediaCrateManager();
    savePlayerBoxConnect(m_hub->getPlayerBoxConnectDir());
    // Handed over before the unit-box file is saved, so that the crate has the panel's current
    // advanced values by then.
    crate->setUnitBoxAdvanceParam(m_advancedValue);
    const QString unitBoxDir = m_hub->getPlayerBoxUnitBoxDir();
    if (workingMode() == WorkingPlayerBoxW1)
        crate->savePlayerBoxUnitBoxW1(unitBoxDir);
    else if (!crate->savePlayerBoxUnitBox(unitBoxDir))
        qWarning() << "Player-box unit-box file not saved in" << unitBoxDir;
    // The player-box folders go beside the parameter file the arrangement path names.
    QString target = arrangementPath();
    // When the path names a parameter file, only its folder is used: "D:/show/wall.kvattr" gives
    // "D:/show".
    if (target.contains(QLatin1String(".kvattr")))
        target = QFileInfo(target).path();
    // An empty target means arrangementPath refused the path, and the copy is left out.
    if (!target.isEmpty())
        MediaCrate::copyMediaCrateUnitBox(target, m_hub->getRootPath());
}

// The order matters where one step uses another's result: the parameter file must be written
// before it is copied. The device part is not requested here, unlike in saveTo.
void AcceptorSettingPanel::saveAllParameters()
{
    const int mode = workingMode();
    const bool playerBox = mode == WorkingPlayerBox || mode == WorkingPlayerBoxW1;
    const QString parameterPath = m_hub->getRootPath() + kParameterFile;
    if (playerBox)
        savePlayerBoxFiles();
    QString error;
    // A failure is logged and shown, but the remaining steps still run.
    if (!saveParaFile(parameterPath, &error)) {
        qWarning() << "Screen parameter file" << parameterPath << "not saved:" << error;
        sayNotWritten(parameterPath, error);
    }
    // Copies from the disk, not from the form, so it has to follow the save.
    copyToArrangementPath(parameterPath);
    m_hub->saveConfig(m_hub->getRootPath() + QStringLiteral("ledconfig.kvprj"));
    m_hub->getPatternStage()->closeBoxConnectWindow();
    if (m_lastSendKind == 1 || playerBox)
        emit SelScreenclose();
}
