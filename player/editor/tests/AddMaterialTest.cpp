// Adding materials through the window attribute editor: the media chooser, the
// defaults of each kind and the signal that hands each material to the program tree.
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "InsertionFixture.h"

#include "KVPicture.h"
#include "WorkArea.h"
#include "controlEditWidget.h"
#include "records/ClockData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TimingData.h"
#include "records/WinPrintData.h"
#include "colourtext/DynamicText.h"
#include "text/SimpleText.h"
#include "video/VideoVlc.h"
#include "weather/WeatherItem.h"
#include "flash/VideoFlash.h"
#include "gif/GifPlay.h"

#include "ItemType.h"
#include "WeatherSettingWidget.h"
#include "WaitUntil.h"

#include <QDateTime>
#include <QDir>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTranslator>

namespace {

using Kind = dialogs::RecordingDialogs::Kind;

// Works on the editor inside the fixture's pane, so an added material travels through the same
// signals as in the program and ends in the fixture's window. Tests that must own the result, or
// must keep the program tree from answering, build a bare CommonDlgAttrWidget instead.
class AddMaterialTest : public InsertionFixture {
protected:
    AddMaterialTest()
    {
        editor = pane->commonDlgAttrWidget();
        editor->setDialogs(dialogs());
    }

    int rows() const { return editor->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount(); }
    // The kind and the material of the last row.
    std::pair<int, Material*> lastRow() const
    {
        // Column 1 carries both values: the kind under Qt::UserRole and the material pointer under
        // the role after it. value() yields null when no pointer was stored. The table must have
        // at least one row, since item() returns null for row -1 and the result is used unchecked.
        auto* table = editor->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QTableWidgetItem* item = table->item(table->rowCount() - 1, 1);
        return {item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).value<Material*>()};
    }

    CommonDlgAttrWidget* editor = nullptr;
    // The editor outlives the test: connections to the test's locals end with this.
    QObject scope;
};

TEST_F(AddMaterialTest, ChosenFilesBecomePicturesAndTheOthersAreNamedInOneWarning)
{
    int added = 0;
    QObject::connect(editor, &CommonDlgAttrWidget::signalAddImage, &scope, [&added] { ++added; });
    const int before = rows();
    // One answer with six files: the three pictures, whatever the case of their suffix, become
    // rows, and the other three share a single warning.
    dialogs().filesAnswers.enqueue({picture("a.jpg"), picture("b.PNG"), file("c.txt"), picture("Photo.Jpg"),
                                    file("report.docx"), file("tool.exe")});
    editor->addMediaFiles(11);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(rows(), before + 3);
    EXPECT_EQ(lastRow().first, 11);
    ASSERT_EQ(warnings(CommonDlgAttrWidget::tr("hint")), 1);
    // Each refused name is followed by a blank, in the order chosen, so the expected text ends
    // with one after tool.exe.
    EXPECT_EQ(dialogs().shown.back().text,
              CommonDlgAttrWidget::tr("%1 is not supported now.").arg(QStringLiteral("c.txt report.docx tool.exe ")));
    EXPECT_EQ(editor->lastFolder(), QFileInfo(media.path()).absoluteFilePath());
}

TEST_F(AddMaterialTest, ACancelledChooserKeepsTheFolderAndAddsNothing)
{
    dialogs().filesAnswers.enqueue({picture("a.jpg")});
    editor->addMediaFiles(11);
    const int before = rows();
    // No answer is queued for this second call, which stands for a cancelled chooser. The kind
    // differs from the first call as well, so the remembered folder is shown not to depend on it.
    editor->addMediaFiles(14);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(editor->lastFolder(), QFileInfo(media.path()).absoluteFilePath());
    EXPECT_EQ(dialogs().shown.back().text, editor->lastFolder()) << "the chooser opened in the last folder";
}

// Kind 0 is the answer for an unsupported suffix, and both functions must agree on it. A txt file
// counts as unsupported here although addMaterial makes a text of one when it is called with kind
// 12 or 33.
TEST_F(AddMaterialTest, SuffixesAreComparedWithoutCaseAndOnlyMediaAreSupported)
{
    const std::pair<const char*, int> cases[] = {{"Jpg", 11}, {"PNG", 11}, {"gIf", 14}, {"Mp4", 21}, {"swf", 20},
                                                 {"docx", 0}, {"xls", 0},  {"ppt", 0},  {"exe", 0},  {"mp3", 0},
                                                 {"txt", 0}};
    for (const auto& [suffix, kind] : cases) {
        EXPECT_EQ(CommonDlgAttrWidget::materialKindOfSuffix(suffix), kind) << suffix;
        EXPECT_EQ(CommonDlgAttrWidget::isSupportedSuffix(suffix), kind != 0) << suffix;
    }
}

TEST_F(AddMaterialTest, APictureGetsItsDefaultsAndTheWindowAsParent)
{
    editor->addMaterial(picture("sun.png"), 11);
    auto [kind, material] = lastRow();
    // Stops the test on a wrong kind: the cast to ImageData below is valid for a picture's record
    // alone.
    ASSERT_EQ(kind, 11);
    ASSERT_NE(material, nullptr);
    const auto& data = static_cast<const ImageData&>(material->data());
    EXPECT_EQ(data.name, "sun.png");
    EXPECT_EQ(data.imageFitMode, 0);
    EXPECT_EQ(data.EnterAnimationType, 1);
    EXPECT_EQ(data.EnterAnimationTime, 1000);
    EXPECT_EQ(data.MidAnimationTime, 5000);
    EXPECT_EQ(data.LeaveAnimationType, 0);
    EXPECT_EQ(data.LeaveAnimationTime, 1000);
    EXPECT_EQ(data.parentUid, window->data().uid);
    // Compares addresses: the current material is the record inside the new row's material, not a
    // copy of it.
    EXPECT_EQ(editor->currentMaterial(), &material->data());
}

// The font is as high as the window but at most 48, and the text is centred in what is left.
// Height 30 gives size 30 at y 0; height 100 gives size 48 at y (100 - 48) / 2 = 26; without a
// window the size is 48 at y 0.
TEST_F(AddMaterialTest, ASingleLineTextFitsTheWindowHeight)
{
    const QString text = file("line.txt", "one\r\ntwo\n");
    struct Case {
        int height; // 0: no window
        int fontSize;
        int y;
    };
    for (const Case& c : {Case{30, 30, 0}, Case{100, 48, 26}, Case{0, 48, 0}}) {
        FakeRendererProbe probe;
        CommonDlgAttrWidget own(nullptr, probe);
        if (c.height) {
            // The height has to be set before the window is handed over and the text added,
            // because the size is worked out from it.
            window->data().height = c.height;
            own.setActContent(window);
        }
        SimpleText* made = nullptr;
        QObject::connect(&own, &CommonDlgAttrWidget::signalAddSimpleText, [&made](SimpleText* t) { made = t; });
        own.addMaterial(text, 12);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->data().FontSize, c.fontSize) << c.height;
        EXPECT_EQ(made->data().y, c.y) << c.height;
        // Both kinds of line break, \r\n and \n, are dropped without a blank in their place.
        EXPECT_EQ(made->data().simpletext, "onetwo");
        EXPECT_TRUE(made->data().FromFile);
        // No program tree is connected to this bare editor, so the test received the text through
        // the signal and has to give it up itself.
        made->release();
    }
}

TEST_F(AddMaterialTest, TimerCaptureAndCameraDefaults)
{
    // Fixes the calendar so that the default target can be compared as a text: 1 March plus eight
    // days is 9 March, with the time of day kept.
    clock.setCalendarSeconds(QDateTime(QDate(2025, 3, 1), QTime(10, 5, 7)).toSecsSinceEpoch());
    editor->addMaterial(QStringLiteral("Timing"), 26);
    EXPECT_EQ(static_cast<const TimingData&>(lastRow().second->data()).dest_time, "2025/03/09 10:05:07");

    setFullScreenClientSize(QSize(1920, 1040));
    editor->addMaterial(QStringLiteral("WinPrint"), 30);
    // Taken back at once: the size is set through a free function, not through the fixture, and
    // would otherwise stay in force for later tests.
    setFullScreenClientSize(QSize());
    const auto& capture = static_cast<const WinPrintData&>(lastRow().second->data());
    EXPECT_EQ(capture.width, 1920);
    EXPECT_EQ(capture.height, 1040);

    editor->addMaterial(QStringLiteral("USB Cam"), 40);
    const auto& camera = static_cast<const MediaData&>(lastRow().second->data());
    EXPECT_EQ(camera.name, "USB Cam");
    // The device name is kept twice, plain as the name and behind the prefix "Capture::" as the
    // path.
    EXPECT_EQ(camera.widgetdisplaypath, "Capture::USB Cam");
}

// Answers every text with its translation context in front: shows which context asked.
class ContextEcho : public QTranslator {
public:
    // The source is read as UTF-8, not Latin-1, because the font name 楷体 passes through here too.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromUtf8(source);
    }
    // A QTranslator that has loaded no file calls itself empty; this one has to count as filled
    // for its answers to be used.
    bool isEmpty() const override { return false; }
};

// The same kind of clock is made in two ways, through the attribute editor and through the pane's
// slot. The echoed context in front of each text tells which class asked for it, so a default
// moved to another context fails here even if its wording stays the same.
TEST_F(AddMaterialTest, TheWindowEditorsClockShowsBeijingTimeInKaiTiWhileTheTreeKeepsItsOwn)
{
    ContextEcho echo;
    QCoreApplication::installTranslator(&echo);
    editor->addMaterial(QStringLiteral("Clock"), 15);
    // Records are copied by value, so the checks at the end do not depend on which row is last by
    // then.
    const ClockData editors = static_cast<const ClockData&>(lastRow().second->data());
    editor->addMaterial(QStringLiteral("Timing"), 26);
    const TimingData timer = static_cast<const TimingData&>(lastRow().second->data());
    editor->addMaterial(QStringLiteral("WinPrint"), 30);
    const std::string capture = lastRow().second->data().name;
    pane->slotAddClock();
    // The slot's clock is read from the end of the window's materials, where the newest one is
    // expected.
    const ClockData trees = static_cast<const ClockData&>(materialsOf(window).back()->data());
    // Removed before the expectations run; the texts to be compared are already held in the
    // copies.
    QCoreApplication::removeTranslator(&echo);

    EXPECT_EQ(editors.name, "QObject:Clock");
    EXPECT_EQ(editors.TimedifferenceTime, "QObject:00:00:00");
    EXPECT_EQ(editors.StaticText, "QObject:BeiJing Time");
    for (const std::string& font : {editors.StaticTextFont, editors.DateTxtFont, editors.CHNCalendarTxtFont,
                                    editors.WeekTxtFont, editors.TimeTxtFont})
        EXPECT_EQ(font, "QObject:楷体");
    EXPECT_EQ(timer.name, "QObject:Timing");
    // One record draws on two contexts: the timer's name comes from QObject, its title from the
    // editor class.
    EXPECT_EQ(timer.fixedText, "CommonDlgAttrWidget:Title");
    EXPECT_EQ(capture, "QObject:WinPrint");

    EXPECT_EQ(trees.name, "controlEditWidget:Clock");
    EXPECT_EQ(trees.StaticText, "controlEditWidget:Beijing Time");
    EXPECT_EQ(trees.TimeTxtFont, "controlEditWidget:Arial");
}

TEST_F(AddMaterialTest, KindsWithoutAMaterialKeepTheRowOrAddNothing)
{
    int coloured = 0;
    QObject::connect(editor, &CommonDlgAttrWidget::signalAddColoredText, &scope, [&coloured] { ++coloured; });
    int before = rows();
    // A text file that cannot be read still gets its row with the kind, but the row holds no
    // material and no signal is sent.
    editor->addMaterial(media.filePath(QStringLiteral("missing.txt")), 33);
    EXPECT_EQ(rows(), before + 1);
    EXPECT_EQ(lastRow(), std::make_pair(33, static_cast<Material*>(nullptr)));
    EXPECT_EQ(coloured, 0);

    before = rows();
    editor->addMaterial(QStringLiteral("text.rtf"), 13);
    EXPECT_EQ(rows(), before) << "no multi-line text is being written";

    // The program tree answers the office kinds with its own choosers: a bare editor here.
    FakeRendererProbe probe;
    CommonDlgAttrWidget own(nullptr, probe);
    int word = 0, ppt = 0, table = 0;
    QObject::connect(&own, &CommonDlgAttrWidget::signalAddWord, [&word] { ++word; });
    QObject::connect(&own, &CommonDlgAttrWidget::signalAddPPt, [&ppt] { ++ppt; });
    QObject::connect(&own, &CommonDlgAttrWidget::signalAddTable, [&table] { ++table; });
    // Kinds 16, 18 and 23 each send one of the three signals; 29 sends none of them. All four get
    // a row, so row 3 belongs to kind 29.
    for (int kind : {16, 18, 23, 29})
        own.addMaterial(QStringLiteral("page"), kind);
    EXPECT_EQ(word, 1);
    EXPECT_EQ(ppt, 1);
    EXPECT_EQ(table, 1);
    auto* rowsOfOwn = own.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    ASSERT_EQ(rowsOfOwn->rowCount(), 4);
    EXPECT_EQ(rowsOfOwn->item(3, 1)->data(Qt::UserRole).toInt(), 29);
    // Stricter than a null pointer: nothing at all was stored under the material role.
    EXPECT_FALSE(rowsOfOwn->item(3, 1)->data(Qt::UserRole + 1).isValid());
}

TEST_F(AddMaterialTest, AColourfulTextIsHandedOverBeforeItsRowPointsAtIt)
{
    // Starts as true so that the test also fails when the signal is never sent.
    bool rowSetWhenSignalled = true;
    QObject::connect(editor, &CommonDlgAttrWidget::signalAddColoredText, &scope,
                     [&] { rowSetWhenSignalled = editor->currentMaterial() != nullptr && lastRow().second; });
    // Without this a material left current from before could make the slot see a non-null pointer.
    // While it is null, the condition in the slot also stops before lastRow() is asked.
    editor->setCurrentMaterial(nullptr);
    editor->addMaterial(file("words.txt", "red\ngreen"), 33);
    EXPECT_FALSE(rowSetWhenSignalled);
    ASSERT_NE(lastRow().second, nullptr);
    EXPECT_EQ(static_cast<const SingleLineTxtData&>(lastRow().second->data()).simpletext, "redgreen");
}

TEST_F(AddMaterialTest, AVideoTakesTheNameWithoutBlanks)
{
    int added = 0;
    QObject::connect(editor, &CommonDlgAttrWidget::signalAddVideo, &scope, [&added] { ++added; });
    editor->addMaterial(QDir::toNativeSeparators(file("my clip.mp4")), 21);
    ASSERT_EQ(added, 1);
    const auto& data = static_cast<const MediaData&>(lastRow().second->data());
    EXPECT_EQ(data.name, "myclip.mp4");
    // Blanks are gone from the path as well as from the name: the file was made as "my clip.mp4",
    // yet the record points to "myclip.mp4" in the same folder.
    EXPECT_EQ(QString::fromStdString(data.widgetdisplaypath), QDir::toNativeSeparators(media.filePath(QStringLiteral("myclip.mp4"))));
}

TEST_F(AddMaterialTest, AWeatherMaterialStaysWhenNoProvinceIsKnown)
{
    int added = 0;
    QObject::connect(editor, &CommonDlgAttrWidget::signalAddWeather, &scope, [&added] { ++added; });
    editor->addMaterial(QStringLiteral("Weather"), 28);
    EXPECT_EQ(added, 1);
    // isHidden() reads the widget's own flag, so it answers correctly even though no window is on
    // the screen.
    EXPECT_FALSE(editor->findChild<WeatherSettingWidget*>()->isHidden());

    // The window's materials go with it; the editor keeps no pointer into them.
    editor->clearActContent();
    EXPECT_EQ(editor->currentMaterial(), nullptr);
    ASSERT_NE(lastRow().second, nullptr);
    ASSERT_FALSE(dialogs().shown.isEmpty());
    EXPECT_EQ(dialogs().shown.back().kind, Kind::Information);
    EXPECT_EQ(dialogs().shown.back().text,
              controlEditWidget::tr("The weather forecast requires a clear network. Please check your network connection!"));
}

TEST_F(AddMaterialTest, AVideoShowsItsLengthLaterOnceThePlayerKnowsIt)
{
    editor->addMaterial(file("clip.mp4"), 21);
    auto& data = static_cast<MediaData&>(lastRow().second->data());
    // Plays the part of the player, which reports the length after the material was added. The
    // reference is to the live record, so the editor can find the value later: 65000 ms is
    // 0:01:05.
    data.DelayTime = 65000;
    auto* duration = editor->findChild<QTimeEdit*>(QStringLiteral("timeEdit_duration"));
    EXPECT_NE(duration->time(), QTime(0, 1, 5)) << "not at once";
    // qWaitFor runs the event loop while it waits, which a delayed update needs in order to
    // happen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return duration->time() == QTime(0, 1, 5); }, hangDeadlineMs()));
}

TEST_F(AddMaterialTest, TextWindowsTurnEveryAddedKindIntoTheirText)
{
    const QString words = file("words.txt", "hello");
    const std::pair<int, int> cases[] = {{ItemType::SimpleTextWindow, 12},
                                         {ItemType::ColoredTextWindow, 33}};
    // The window belongs to the fixture, so its kind is remembered here and put back after the
    // loop.
    const int fileWindow = window->data().type;
    for (const auto& [windowKind, textKind] : cases) {
        window->data().type = windowKind;
        // Handed over again after each change of kind, so that the editor works with the new one.
        editor->setActContent(window);
        // A picture, a video and a timer are asked for; each time the window's own text kind comes
        // out, both in the row and in the record.
        for (int kind : {11, 21, 26}) {
            editor->addMaterial(words, kind);
            EXPECT_EQ(lastRow().first, textKind) << windowKind << "/" << kind;
            ASSERT_NE(lastRow().second, nullptr);
            EXPECT_EQ(lastRow().second->data().itemtype, textKind);
        }
    }
    window->data().type = fileWindow;
    editor->setActContent(window);
}

// A y equal to the height already counts as below the window: with height 64, both 80 and 64
// become 0 while 40 stays. The page corrects the record itself, not just the spin box, so both are
// checked.
TEST_F(AddMaterialTest, TheTextPageBringsATextBelowItsWindowBackToTheTop)
{
    window->data().height = 64;
    editor->setActContent(window);
    for (const auto& [y, kept] : {std::pair{80, 0}, std::pair{64, 0}, std::pair{40, 40}}) {
        SingleLineTxtData text;
        text.itemtype = 12;
        text.y = y;
        editor->showMaterialPage(&text);
        EXPECT_EQ(text.y, kept) << y;
        EXPECT_EQ(editor->findChild<QSpinBox*>(QStringLiteral("spinBox_wordTopSpace"))->value(), kept) << y;
    }
}

} // namespace
