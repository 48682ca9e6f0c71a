/*
 * Checks what the settings panel writes to its parameter files, what it takes back from them and
 * what it tells the operator when a file fails. The cases write documents by hand or let the panel
 * save them, then load them and look at the controls, the record or the frames sent to the box.
 * File dialogs are answered from a queue filled beforehand, and the boxes shown are recorded in
 * order, so a test has to queue its answer before the call that asks. Saving under a chosen name,
 * saving a plain parameter file and saving everything differ in which parts they write, and
 * several cases pin down that difference.
 */
#include "PanelFixture.h"
#include "ScanTypeCatalogue.h"
#include "LedScreenManager.h"
#include "ScanPointPara.h"
#include "TransmitterDeck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include <cstddef>
#include <cstring>
#include <functional>

namespace {

using Kind = dialogs::RecordingDialogs::Kind;

class AcceptorSettingPanelFilesTest : public PanelFixture {
protected:
    // The path ends in a separator, so file names are appended to it directly.
    QString root() const { return CentralHub::instance()->getRootPath(); }
    QString path(const QString& name) const { return documents.filePath(name); }

    // A file that cannot be opened reads as empty. A check that some text is absent therefore
    // means something only once the file is known to have been written.
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The assertion needs a function returning void, and when it fails it leaves this helper but
    // not the test that called it.
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // An led document around the given children.
    static QByteArray ledFile(const QByteArray& children)
    {
        return "<?xml version=\"1.0\"?>\n<!DOCTYPE led>\n<led version=\"1.0\">" + children + "</led>\n";
    }
};

TEST_F(AcceptorSettingPanelFilesTest, TheCustomUnitBoxIsWrittenAsItsPointListText)
{
    open(WorkingPlayerBox);
    panel->customUnitBox().pointList = {QPoint(1, 1), QPoint(2, 2)};
    ASSERT_TRUE(panel->saveParaFile(path("a.kvattr")));
    const QByteArray text = contents(path("a.kvattr"));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE led>\n<led version=\"1.0\">\n"
                                "    <MutilConnection>"))
        << text.left(200).toStdString();
    // A point is stored as one number holding both coordinates in 16 bits each: (1, 1) is 65536 +
    // 1 = 65537 and (2, 2) is 131072 + 2 = 131074. A comma follows the last point too.
    EXPECT_TRUE(text.contains("    <customUnitbox>\n"
                              "        <enableCustomUnitBox>0</enableCustomUnitBox>\n"
                              "        <row>64</row>\n"
                              "        <column>64</column>\n"
                              "        <scanModeIndex>7</scanModeIndex>\n"
                              "        <pointList>65537,131074,</pointList>\n"
                              "    </customUnitbox>\n"
                              "    <customLoadSize>\n"
                              "        <isCustomLoadSize>0</isCustomLoadSize>\n"))
        << text.toStdString();
    // Saving directly to a path leaves out the shut-down choice, which saveTo() includes.
    EXPECT_FALSE(text.contains("shurtDownState"));
    EXPECT_FALSE(text.contains("intelligent_unitbox_para"));

    // An empty list still writes its element, with nothing in it.
    panel->customUnitBox().pointList.clear();
    ASSERT_TRUE(panel->saveParaFile(path("empty.kvattr")));
    EXPECT_TRUE(contents(path("empty.kvattr")).contains("<pointList></pointList>"));
}

TEST_F(AcceptorSettingPanelFilesTest, PointsReadBackOnceAndOnlyWithinTheirRange)
{
    open(WorkingSendingCard);
    // The points probe the limits of the stored form: x may be negative and reaches 32767, while y
    // reaches 65535. An x of 40000 does not fit and comes back as another number, without harming
    // its y of 7.
    const QList<QPoint> points = {QPoint(1, 1), QPoint(-3, 65535), QPoint(32767, 0), QPoint(40000, 7)};
    panel->customUnitBox().pointList = points;
    panel->customUnitBox().enableCustomUnitBox = true;
    ASSERT_TRUE(panel->saveParaFile(path("p.kvattr")));
    // The record goes back to its defaults, so whatever is found after loading came from the file.
    panel->customUnitBox() = CustomUnitBoxRecord();

    // The second reading shows that loading replaces the list. If it appended, the list would then
    // hold eight points.
    for (int reading = 0; reading < 2; ++reading) {
        panel->loadParaFile(path("p.kvattr"), false);
        const QList<QPoint> read = panel->customUnitBox().pointList;
        ASSERT_EQ(read.size(), 4);
        EXPECT_EQ(read.mid(0, 3), points.mid(0, 3));
        EXPECT_NE(read[3].x(), 40000);
        EXPECT_EQ(read[3].y(), 7);
    }
    EXPECT_TRUE(panel->customUnitBox().enableCustomUnitBox);
}

TEST_F(AcceptorSettingPanelFilesTest, TheScanPointBlockIsWrittenForTheIntelligentTypeAndReadWhateverTheType)
{
    open(WorkingSendingCard);
    scanPoint_para* block = base()->getUnitBoxPapr();
    // A fill that is neither zero nor the 1 used further down makes it visible whether the block
    // was kept, cleared or overwritten.
    std::memset(static_cast<void*>(block), 0x5A, sizeof *block);
    record().boxPhonyType = 200;
    ASSERT_TRUE(panel->saveParaFile(path("plain.kvattr")));
    EXPECT_FALSE(contents(path("plain.kvattr")).contains("intelligent_unitbox_para"));

    // 254 is the type for which the block goes into the file; 200 above is one for which it does
    // not.
    record().boxPhonyType = 254;
    ASSERT_TRUE(panel->saveParaFile(path("smart.kvattr")));
    // The bytes are copied here, so they survive the clearing of the block below and can be
    // compared with what is loaded.
    const QByteArray expected(reinterpret_cast<const char*>(block), sizeof *block);
    EXPECT_TRUE(contents(path("smart.kvattr")).contains("<currentUnitBoxPara>" + expected.toBase64() + "</currentUnitBoxPara>"));

    // With the block cleared and another type set, the old bytes can return only from the file,
    // and only if the loader ignores the type.
    std::memset(static_cast<void*>(block), 0, sizeof *block);
    record().boxPhonyType = 3;
    panel->loadParaFile(path("smart.kvattr"), false);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block), sizeof *block), expected);

    // A block that decodes short is refused whole.
    write(path("short.kvattr"), ledFile("<intelligent_unitbox_para><currentUnitBoxPara>"
                                        + QByteArray(1414, '\1').toBase64()
                                        + "</currentUnitBoxPara></intelligent_unitbox_para>"));
    panel->loadParaFile(path("short.kvattr"), false);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block), sizeof *block), expected);
}

TEST_F(AcceptorSettingPanelFilesTest, SaveToFileCarriesTheDevicePartAndTheShutDownChoice)
{
    open(WorkingRawEthernet);
    ui().radioButton_setLastFrame->setChecked(true);
    // The answer is queued before saveTo() asks for a file name.
    boxes.fileAnswers << path("device.kvattr");
    panel->saveTo();
    QByteArray text = contents(path("device.kvattr"));
    EXPECT_TRUE(text.contains("<shurtDownState>1</shurtDownState>"));
    EXPECT_TRUE(text.contains("<UnitBox>"));
    EXPECT_EQ(boxes.shown[0].kind, Kind::SaveFile);
    // The name suggested to the operator is the current scan type, placed in the root folder.
    EXPECT_EQ(boxes.shown[0].text, root() + QDir::separator() + ui().comBox_lineType->currentText());

    // LoadFromFile starts in the folder last saved to and brings the choice back.
    ui().radioButton_setBlackScreen->setChecked(true);
    boxes.fileAnswers << path("device.kvattr");
    panel->loadFrom();
    EXPECT_EQ(boxes.shown[1].text, QFileInfo(path("device.kvattr")).absolutePath());
    EXPECT_TRUE(ui().radioButton_setLastFrame->isChecked());

    // Without the device part asked for, the same file leaves the choice alone.
    ui().radioButton_setBlackScreen->setChecked(true);
    // The second argument asks for the device part. With false, the stored choice is passed over
    // and the black screen stays chosen.
    panel->loadParaFile(path("device.kvattr"), false);
    EXPECT_TRUE(ui().radioButton_setBlackScreen->isChecked());
    AcceptorSettingPanel::destroyInstance();

    // The sending cards keep the last frame whatever the file says.
    write(path("black.kvattr"), ledFile("<shurtDownState>0</shurtDownState>"));
    open(WorkingSendingCard);
    ui().radioButton_setBlackScreen->setChecked(true);
    boxes.fileAnswers << path("black.kvattr");
    panel->loadFrom();
    EXPECT_TRUE(ui().radioButton_setLastFrame->isChecked());
    AcceptorSettingPanel::destroyInstance();

    // The player boxes have no device part in the file.
    for (const WorkingMode mode : {WorkingPlayerBox, WorkingPlayerBoxW1}) {
        open(mode);
        boxes.fileAnswers << path("box.kvattr");
        panel->saveTo();
        text = contents(path("box.kvattr"));
        // The choice is still written for the player boxes. Finding it also proves that the file
        // was read, which the check for the absent element relies on.
        EXPECT_TRUE(text.contains("<shurtDownState>")) << mode;
        EXPECT_FALSE(text.contains("<UnitBox>")) << mode;
        AcceptorSettingPanel::destroyInstance();
    }
}

TEST_F(AcceptorSettingPanelFilesTest, AReadOnlyFileIsReportedAndKept)
{
    open(WorkingPlayerBox);
    const QString target = path("locked.kvattr");
    write(target, "old");
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner));
    // The panel must be on screen, because a label inside a hidden window never counts as visible.
    panel->show();
    panel->setWarningVisible(true);
    boxes.fileAnswers << target;
    panel->saveTo();
    // The first box is the file dialog and the second is the message about the failure.
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].title, "hint");
    EXPECT_TRUE(boxes.shown[1].text.startsWith("Cannot write file " + target + ":\n"));
    EXPECT_TRUE(ui().label_warning->isVisible());
    EXPECT_EQ(contents(target), "old");
    // The save must not lift the write protection to get its way.
    EXPECT_EQ(QFile::permissions(target) & QFileDevice::WriteOwner, 0);
}

// Save-all keeps the screen parameters in LED.kvattr: one that cannot be written
// is said with the reason, once, and the rest of save-all goes on.
TEST_F(AcceptorSettingPanelFilesTest, AnLedKvattrThatCannotBeWrittenIsSaid)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> block;
    };
    const Case cases[] = {
        {"a folder in its place", [](const QString& file) { QDir().mkpath(file + "/inside"); }},
        {"a read-only file", [](const QString& file) {
             write(file, "old");
             QFile::setPermissions(file, QFileDevice::ReadOwner);
         }},
    };
    open(WorkingSendingCard);
    const QString parameters = root() + "LED.kvattr";
    for (const Case& c : cases) {
        c.block(parameters);
        // The record of boxes is emptied after the obstacle is in place, so the count of one
        // covers this save alone.
        boxes.shown.clear();
        panel->saveAllParameters();
        ASSERT_EQ(boxes.shown.size(), 1) << c.what;
        EXPECT_EQ(boxes.shown[0].kind, Kind::Warning) << c.what;
        EXPECT_EQ(boxes.shown[0].title, "hint") << c.what;
        const QString said = "Cannot write file " + parameters + ":\n";
        EXPECT_TRUE(boxes.shown[0].text.startsWith(said)) << boxes.shown[0].text.toStdString();
        // The text has to go on by at least two characters after the line break, so a bare heading
        // or a lone full stop would not pass.
        EXPECT_GT(boxes.shown[0].text.size(), said.size() + 1) << c.what << ": with the reason";
        // The project file shows that saving went on after the parameter file had failed.
        EXPECT_TRUE(QFile::exists(root() + "ledconfig.kvprj")) << c.what;
        QFile::setPermissions(parameters, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(parameters).removeRecursively();
        QFile::remove(parameters);
    }
}

TEST_F(AcceptorSettingPanelFilesTest, AnArgumentIsReadOnlyWhenAskedForAndMissingColoursAre255)
{
    open(WorkingRawEthernet);
    // Green and blue are left out on purpose. The unknown element with a child of its own stands
    // before other settings, so reading them shows that the loader steps over the whole of it.
    write(path("old.kvattr"), ledFile("<Argument><ParameterSetting><RedAdjust>100</RedAdjust>"
                                      "<Gamma>12</Gamma><ChipType>2</ChipType><Unknown><x>1</x></Unknown>"
                                      "</ParameterSetting><Others><IsVirtualScreen>1</IsVirtualScreen></Others>"
                                      "</Argument>"));
    // Without the argument part asked for, the panel keeps its own values although the file has
    // others.
    panel->loadParaFile(path("old.kvattr"), false);
    EXPECT_FALSE(ui().checkBox_virtualScreen->isChecked());
    EXPECT_EQ(panel->advancedValue().chipTypeBit1, 0);

    panel->loadParaFile(path("old.kvattr"), true);
    EXPECT_TRUE(ui().checkBox_virtualScreen->isChecked());
    // Chip type 2 is binary 10, which gives bit 0 the value 0 and bit 1 the value 1.
    EXPECT_EQ(panel->advancedValue().chipTypeBit0, 0);
    EXPECT_EQ(panel->advancedValue().chipTypeBit1, 1);
    EXPECT_EQ(ui().pScrollBar_gamma->value(), 12);
    // The scroll bar holds position 12, while the text beside it shows the gamma value for that
    // position, 1.6.
    EXPECT_EQ(ui().lineEdit_gamma->text(), "1.6");
    EXPECT_EQ(ui().pScrollBar_red->value(), 100);
    EXPECT_EQ(ui().pScrollBar_green->value(), 255);
    EXPECT_EQ(ui().pScrollBar_blue->value(), 255);
}

// An older file's clock in working mode 13 reaches the boxes as the W1 clock it
// names. The box manager's send carries it: at 1/32 scan the panel's timing check
// would refuse some of these clocks before sending.
TEST_F(AcceptorSettingPanelFilesTest, AnOlderFilesClockReachesTheW1BoxesAsTheW1Clock)
{
    open(WorkingPlayerBoxW1);
    // The clock's place in a sent frame: the parameter block starts at byte 9, right after the
    // command byte, and the field lies as far into it as it lies behind the block's start in the
    // record.
    const int clockAt = 9 + int(offsetof(UnitBoxPara, clkFrequency)) - int(UnitBoxPara::kParameterBlockOffset);
    struct Case {
        int lines;
        int serialRate;
        int clockCode; // 0 31.25, 2 20.83, 5 15.625, 6 12.50 MHz
    };
    // A rate in the current clock list keeps its own code; another falls back to the list's first.
    // Rate 3 thus gives code 0 at 1/16 scan but 2 at 1/32, where the list begins with 20.83 MHz.
    // Rate 0 is a clock at 1/16 but not at 1/32, so it also ends as 2 there.
    const Case cases[] = {
        {16, 2, 2}, {16, 5, 5}, {16, 6, 6}, {16, 0, 0},
        {16, 1, 0}, {16, 3, 0}, {16, 26, 0}, {16, -1, 0}, // no W1 clock: the list's first
        {32, 2, 2}, {32, 5, 5}, {32, 6, 6},
        {32, 0, 2}, {32, 3, 2}, {32, 4, 2}, // the list's first, at 1/32 scan 20.83 MHz
    };
    // The file's scan mode, where it has one, comes after the clock and rebuilds the clock list.
    for (const bool fileScanMode : {false, true}) {
        for (const Case& c : cases) {
            // When the file brings the scan mode, the panel starts at 1/8, a line count used by no
            // case, so the expected count can come only from the file.
            panel->selectScanModeByLineCount(fileScanMode ? 8 : c.lines);
            QByteArray scanMode;
            if (fileScanMode)
                scanMode = "<InformationCue><ScanModel>"
                    + QByteArray::number(ScanTypeCatalogue::scanModeIndexOfLines(
                        ui().ScreenTypeComboBox->currentIndex(), c.lines))
                    + "</ScanModel></InformationCue>";
            write(path("clock.kvattr"),
                  ledFile("<Argument><ParameterSetting><SerialRate>" + QByteArray::number(c.serialRate)
                          + "</SerialRate></ParameterSetting>" + scanMode + "</Argument>"));
            panel->loadParaFile(path("clock.kvattr"), true);
            const std::string what = "1/" + std::to_string(c.lines) + " scan" + (fileScanMode ? " from the file" : "")
                + ", SerialRate " + std::to_string(c.serialRate);
            // The expected code depends on the scan, so a wrong line count ends the test before
            // the codes are compared.
            ASSERT_EQ(panel->getScanLineCount(), c.lines) << what;
            EXPECT_GE(ui().ClkFreqComboBox->currentIndex(), 0) << what;
            // Frames from earlier passes are dropped, or an old parameter block could be mistaken
            // for this one.
            boxLink.frames.clear();
            // The controls are first copied into the record and the record is then sent. In the
            // other order the frame would carry the previous clock.
            panel->setParaFromUI();
            base()->SetUnitBoxPara();
            QByteArray block;
            for (const QByteArray& frame : boxLink.frames) {
                // The length is tested first, so neither this byte nor the clock byte is read past
                // the end. The cast matters because a plain char may be signed and would then
                // never equal 0x8C. If several frames match, the last one counts.
                if (frame.size() > clockAt && uchar(frame[8]) == 0x8C)
                    block = frame;
            }
            ASSERT_FALSE(block.isEmpty()) << what;
            EXPECT_EQ(uchar(block[clockAt]), c.clockCode) << what;
        }
    }
}

TEST_F(AcceptorSettingPanelFilesTest, TheLoadSizeComesFromTheFileOnlyWhenItHasOne)
{
    open(WorkingRawEthernet);
    write(path("size.kvattr"), ledFile("<customLoadSize><isCustomLoadSize>1</isCustomLoadSize>"
                                       "<loadWidth>300</loadWidth><loadHeight>200</loadHeight></customLoadSize>"));
    panel->loadParaFile(path("size.kvattr"), false);
    EXPECT_TRUE(ui().checkBox_CustomSize->isChecked());
    EXPECT_EQ(ui().editloadW->value(), 300);
    EXPECT_EQ(ui().editloadH->value(), 200);

    // This is a valid document without any children, so the earlier width of 300 and the tick must
    // both stay.
    write(path("none.kvattr"), ledFile(""));
    panel->loadParaFile(path("none.kvattr"), false);
    EXPECT_TRUE(ui().checkBox_CustomSize->isChecked());
    EXPECT_EQ(ui().editloadW->value(), 300);
}

// A box identifier that is no file name still gets its file, inside the folder and
// under one name of its own; a box without one gets none.
TEST_F(AcceptorSettingPanelFilesTest, ConnectionFilesStayInTheirFolderWhateverTheBoxIdentifier)
{
    open(WorkingPlayerBox);
    const QString folder = path("connect/");
    QDir().mkpath(folder);
    MediaCrate* crate = CentralHub::instance()->getMediaCrateManager();
    // With no identifier there is nothing to name a file after, so the folder stays empty.
    crate->setCurrectPlayerBoxId(QString());
    panel->savePlayerBoxConnect(folder);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    int files = 0;
    // The last identifier has a zero byte in the middle. Its length is given as 3, because the
    // text would otherwise end after the "a".
    for (const QString& id : {QStringLiteral("../escape"), QStringLiteral(".."), QString::fromLatin1("a\0b", 3)}) {
        crate->setCurrectPlayerBoxId(id);
        panel->savePlayerBoxConnect(folder);
        // The count has to grow by exactly one each time, which fails if two identifiers end up
        // under the same file name.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), ++files) << id.toStdString();
        // Taken literally, "../escape" would lead out of the connection folder into the one above,
        // which is where this looks.
        EXPECT_FALSE(QFile::exists(path("escape.kvcxml")));
    }
    crate->setCurrectPlayerBoxId("box-7");
    panel->savePlayerBoxConnect(folder);
    const QByteArray text = contents(folder + "box-7.kvcxml");
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE led>\n<led version=\"1.0\">\n"
                                "    <MutilConnection>"));
    // A connection file has the same head as a parameter file but carries no custom unit box.
    EXPECT_FALSE(text.contains("customUnitbox"));
    panel->loadPlayerBoxConnect(folder);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(AcceptorSettingPanelFilesTest, SaveAllOfAPlayerBoxWritesItsFilesAndTheArrangementCopy)
{
    open(WorkingPlayerBox);
    CentralHub::instance()->getMediaCrateManager()->setCurrectPlayerBoxId("box-7");
    QDir().mkpath(path("arrangement"));
    const QString arrangement = path("arrangement/x.kvattr");
    panel->setArrangementPath(arrangement);
    // No answer is queued, so the dialog returns no file name. Neither this call nor the completed
    // save after it may leave the device part switched on for saveAllParameters().
    panel->saveTo(); // nothing chosen: no device part pending
    boxes.fileAnswers << path("withDevice.kvattr");
    panel->saveTo();
    panel->saveAllParameters();

    QStringList written;
    QDirIterator files(root(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << QDir(root()).relativeFilePath(files.next());
    // The iterator promises no order, so the names are sorted before they are compared with the
    // list.
    written.sort();
    EXPECT_EQ(written, QStringList({"LED.kvattr", "PlayerBoxConnect/box-7.kvcxml", "PlayerBoxUnitBox/box-7.kvcxml",
                                    "ledconfig.kvprj"}));
    const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Group and others get no right at all on the project file, not even to read it.
    EXPECT_FALSE(QFile::permissions(root() + "ledconfig.kvprj") & othersMay);
    const QByteArray parameters = contents(root() + "LED.kvattr");
    EXPECT_FALSE(parameters.contains("shurtDownState"));
    // The copy has to match the parameter file byte for byte, and the two box folders are expected
    // beside it.
    EXPECT_EQ(contents(arrangement), parameters);
    EXPECT_TRUE(QFile::exists(path("arrangement/PlayerBoxConnect/box-7.kvcxml")));
    EXPECT_TRUE(QFile::exists(path("arrangement/PlayerBoxUnitBox/box-7.kvcxml")));
}

TEST_F(AcceptorSettingPanelFilesTest, AnArrangementPathEqualToTheParameterFileIsLeftAlone)
{
    open(WorkingRawEthernet);
    // The arrangement path is the very file that save-all has just written, so copying it would
    // mean copying a file onto itself.
    panel->setArrangementPath(root() + "LED.kvattr");
    panel->saveAllParameters();
    EXPECT_TRUE(QFile::exists(root() + "LED.kvattr"));
    EXPECT_FALSE(QFile::exists(root() + "LED.kvattrLED.kvattr"));

    // A relative arrangement path names no place: nothing lands beside the program.
    panel->setArrangementPath("relative.kvattr");
    panel->saveAllParameters();
    // A relative name is looked up in the current working directory, which is where a stray copy
    // would appear.
    EXPECT_FALSE(QFile::exists("relative.kvattr"));
}

// What the panel shows: every text, choice, number and tick of its controls.
QStringList shownState(const QWidget& panel)
{
    // The search covers children at every depth, including those on tabs that are not in front. As
    // long as no control is added or removed, the order stays the same, so two lists taken at
    // different times can be compared directly.
    QStringList state;
    // Visibility is asked relative to the panel, so the answer does not depend on whether the
    // panel itself is on screen.
    for (const QLabel* label : panel.findChildren<QLabel*>())
        state << label->objectName() + '=' + label->text() + (label->isVisibleTo(&panel) ? "" : " hidden");
    for (const QLineEdit* edit : panel.findChildren<QLineEdit*>())
        state << edit->objectName() + '=' + edit->text();
    for (const QComboBox* list : panel.findChildren<QComboBox*>())
        state << list->objectName() + '=' + QString::number(list->currentIndex());
    for (const QAbstractSpinBox* box : panel.findChildren<QAbstractSpinBox*>())
        state << box->objectName() + '=' + box->text();
    for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>())
        state << button->objectName() + '=' + (button->isChecked() ? "on" : "off")
                     + (button->isEnabled() ? "" : " disabled");
    for (const QGroupBox* group : panel.findChildren<QGroupBox*>())
        state << group->objectName() + (group->isEnabled() ? "" : " disabled");
    return state;
}

TEST_F(AcceptorSettingPanelFilesTest, AFileThatIsNoParametersFileSaysWhyAndChangesNothing)
{
    // Each row has a piece of text the message must contain. The half file is cut at 150
    // characters, inside the closing customLoadSize tag. Its width of 77 is complete by then, so a
    // loader that applied values while reading would already have changed the panel.
    const struct {
        const char* what;
        QByteArray bytes;
        QString why;
    } cases[] = {
        {"plain text", "brightness=80\nrefresh=3840\n", "line 1"},
        {"another document", "<?xml version=\"1.0\"?>\n<config version=\"1.0\"/>\n", "not an led version 1.0 file"},
        {"broken off half-way",
         ledFile("<customLoadSize><isCustomLoadSize>1</isCustomLoadSize><loadWidth>77</loadWidth></customLoadSize>")
             .left(150),
         "line"},
        {"empty", "", "line"},
    };
    for (const WorkingMode mode : {WorkingRawEthernet, WorkingSendingCard, WorkingPlayerBox}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << mode << ": " << c.what);
            open(mode);
            panel->show();
            panel->setWarningVisible(true);
            write(path("notes.kvattr"), c.bytes);
            const QStringList before = shownState(*panel);
            // The boxes add up over all modes and cases, so the new ones are counted from here.
            const auto shownBefore = boxes.shown.size();
            boxes.fileAnswers << path("notes.kvattr");

            // The file name goes through the dialog, as it would for the operator.
            panel->loadFrom();

            ASSERT_EQ(boxes.shown.size(), shownBefore + 2) << "the file dialog, then the message";
            EXPECT_EQ(boxes.shown.last().kind, Kind::Warning);
            EXPECT_TRUE(boxes.shown.last().text.startsWith("Cannot load file " + path("notes.kvattr") + ":\n"));
            EXPECT_TRUE(boxes.shown.last().text.contains(c.why)) << boxes.shown.last().text.toStdString();
            EXPECT_TRUE(ui().label_warning->isVisible()) << "the unsent changes are still unsent";
            // Comparing the whole state catches a change in a control that no separate check
            // names.
            EXPECT_EQ(shownState(*panel), before);
            AcceptorSettingPanel::destroyInstance();
        }
    }
}

// A file that cannot be read is told whoever asked for it, the hardware settings
// opening the panel included, and changes nothing.
TEST_F(AcceptorSettingPanelFilesTest, AFileThatCannotBeReadIsToldAndChangesNothing)
{
    open(WorkingSendingCard);
    panel->show();
    panel->setWarningVisible(true);
    // A folder under a parameter file's name exists but cannot be read as a file, so this reaches
    // the reading error and not the one about the content.
    ASSERT_TRUE(QDir(documents.path()).mkdir("folder.kvattr"));
    const QStringList before = shownState(*panel);
    const auto shownBefore = boxes.shown.size();

    // Called directly, the loader shows no file dialog, so the message is the only new box. The
    // return value tells the caller about the failure as well.
    EXPECT_FALSE(panel->loadParaFile(path("folder.kvattr"), false));

    ASSERT_EQ(boxes.shown.size(), shownBefore + 1);
    EXPECT_EQ(boxes.shown.last().kind, Kind::Warning);
    EXPECT_TRUE(boxes.shown.last().text.startsWith("Cannot read file " + path("folder.kvattr") + ":\n"))
        << boxes.shown.last().text.toStdString();
    EXPECT_TRUE(ui().label_warning->isVisible());
    EXPECT_EQ(shownState(*panel), before);

    boxes.fileAnswers << path("folder.kvattr");
    panel->loadFrom();
    // One box came from the direct call and two from this one, which makes three. A fourth would
    // mean that loadFrom() repeats the message the loader has already given.
    EXPECT_EQ(boxes.shown.size(), shownBefore + 3) << "the file dialog, then the one message";
}

} // namespace
