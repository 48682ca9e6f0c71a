/*
 * Checks how background effects and border settings move from a window's record into the editor,
 * and from the editor back into the record and the background's materials. The first fixture
 * prepares a window and recorded dialogs but loads nothing, so a test can fill the record and then
 * call setActContent, loadBorder or addBackgroundMaterial itself. The second fixture extends it by
 * loading the window in list mode, for tests that work through buttons and compare effects, rows
 * and materials. The last test shows the editor on screen and examines the drawn pages pixel by
 * pixel.
 */
#include "AddSystemAnimationDialog.h"
#include "CommonDlgAttrWidget.h"
#include "EditorIcons.h"
#include "FakeRenderer.h"
#include "ModalAnswer.h"
#include "PaneFixture.h"
#include "RecordingDialogs.h"
#include "lineEditControl.h"
#include "playback/Background.h"
#include "records/GifData.h"
#include "records/WindowData.h"
#include "runtime/ElementWalk.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// Leaves the editor without a window. Tests that need one loaded call setActContent after
// preparing the record, and WithoutAWindowNothingIsMade relies on its absence.
class WindowBackgroundTest : public PaneFixture {
protected:
    WindowBackgroundTest()
    {
        DisplayDevice* screen = addScreen("s", "LED", 1);
        Act* act = addAct(*screen, false, "a", "Act");
        window = addWindow(*act, "w", "W", 7);
        window->background()->data().uid = "back-uid";
        editor.setDialogs(dialogs);
    }

    // A missing child gives null without any report; tests that cannot rely on a child assert on
    // the result before using it.
    template <typename T>
    T* child(const char* name)
    {
        return editor.findChild<T*>(QLatin1String(name));
    }

    // Each of the three path fields gets its own prefix, so the text of a row tells which field it
    // was read from: "gif-a.png" can only come from the GIF path.
    static WindowDataBackGroundEffect effect(const std::string& uid, int mode, const std::string& file)
    {
        WindowDataBackGroundEffect made;
        made.uid = uid;
        made.BackGroundMode = mode;
        made.BackGroundGraphic = "graphic-" + file;
        made.BackGroundGifFilePath = "gif-" + file;
        made.BackGroundFilePath = "file-" + file;
        return made;
    }

    // Writes PNG data under any name, which lets a test give a picture a misleading suffix.
    QString writePicture(const QString& name)
    {
        const QString path = folder.filePath(name);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    // The bytes are on disk once the function returns, because the local file object closes then.
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A new material is expected at the end of this list; the tests take back() as the one just
    // made.
    std::vector<Material*> backgroundMaterials() { return childrenOf<Material>(*window->background()); }

    FakeRendererProbe probe;
    // Built from the probe, which therefore has to come first among the members.
    CommonDlgAttrWidget editor{nullptr, probe};
    dialogs::RecordingDialogs dialogs;
    ActContent* window = nullptr;
    QTemporaryDir folder;
};

// QIcon offers no comparison, so icons are drawn at one fixed size and compared as images.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST_F(WindowBackgroundTest, EffectRowsShowTheModesIconAndFile)
{
    struct Case {
        int mode;
        const char* icon;
        QString text;
    };
    // The mode picks the field to show: graphic for 1, GIF path for 2, file path for 3. Mode 5
    // belongs to none of them and gets the file icon with an empty text.
    const Case cases[] = {
        {1, ":/main_page/images/P7_Icon/image_icon.png", "graphic-a.png"},
        {2, ":/main_page/images/P7_Icon/flash_icon.png", "gif-a.png"},
        {3, ":/main_page/images/P7_Icon/fileWindow_icon.png", "file-a.png"},
        {5, ":/main_page/images/P7_Icon/fileWindow_icon.png", QString()},
    };
    WindowData& data = window->data();
    for (const Case& c : cases)
        data.GroundEffectList.push_back(effect("e" + std::to_string(c.mode), c.mode, "a.png"));
    data.bBackGround = true;
    data.bBackColorEnable = false;
    auto* table = child<QTableWidget>("tableWidget_backGround");
    // Loading must empty the table before filling it; otherwise five rows would be counted below
    // instead of four.
    table->insertRow(0); // left from an earlier window
    editor.setActContent(window);

    EXPECT_TRUE(child<QCheckBox>("checkBox_Background")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radioBtn_backColor")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("radioBtn_backList")->isChecked());
    ASSERT_EQ(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.mode);
        // Matches the uid built when the effects were added, for example "e3" for mode 3. Both
        // cells of the row have to carry it.
        const QString uid = QStringLiteral("e%1").arg(c.mode);
        // The picture of the theme that stands for the editor's own, where one does.
        EXPECT_EQ(iconImage(table->item(row, 0)->icon()), iconImage(EditorIcons::icon(QLatin1String(c.icon))));
        EXPECT_EQ(table->item(row, 0)->data(Qt::UserRole).toString(), uid);
        EXPECT_EQ(table->item(row, 1)->text(), c.text);
        EXPECT_EQ(table->item(row, 1)->data(Qt::UserRole).toString(), uid);
        EXPECT_EQ(table->rowHeight(row), 20);
    }
    editor.clearBackgroundTable();
    EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(WindowBackgroundTest, BorderSwitchesFollowTheRecord)
{
    struct Case {
        bool on;
        int type;
        int effect;
        bool styleEnabled, effectEnabled, speedEnabled;
    };
    // Three switches in a chain: the border must be on for the style, the type must also differ
    // from 0 for the effect, and the effect must differ from 0 as well for the speed. Type 0 with
    // effect 3 therefore enables the style alone.
    const Case cases[] = {
        {false, 2, 3, false, false, false}, // off: everything, the speed included
        {true, 0, 3, true, false, false},
        {true, 2, 0, true, true, false},
        {true, 2, 3, true, true, true},
    };
    const char* const kBorderWidgets[] = {"widget_borderStyle", "lineEdit_borderColor", "widget_borderLeft",
                                          "widget_borderTop"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.type << " " << c.effect);
        // The same record is changed for each case and handed straight to loadBorder; the window
        // itself is not loaded.
        WindowData& data = window->data();
        data.bBackBorder = c.on;
        data.BorderType = c.type;
        data.BorderStyle_ = c.effect;
        editor.loadBorder(&data);
        EXPECT_EQ(child<QCheckBox>("checkBox_enableBorder")->isChecked(), c.on);
        for (const char* name : kBorderWidgets)
            EXPECT_EQ(child<QWidget>(name)->isEnabled(), c.styleEnabled) << name;
        EXPECT_EQ(child<QWidget>("widget_borderEffect")->isEnabled(), c.effectEnabled);
        EXPECT_EQ(child<QWidget>("widget_borderSpeed")->isEnabled(), c.speedEnabled);
        // Compared through the data of the entry and not its index, since the type is stored as
        // that data.
        EXPECT_EQ(child<QComboBox>("comboBox_borderStyle")->currentData().toInt(), c.type);
        // The colour is chosen only for the plain border.
        EXPECT_EQ(child<QWidget>("lineEdit_borderColor")->isHidden(), c.type != 0);
    }
}

TEST_F(WindowBackgroundTest, BorderValuesAndUnknownChoicesLoad)
{
    WindowData& data = window->data();
    data.bBackBorder = true;
    // No entry has the value 99, so both lists must fall back to their first one instead of being
    // left without a choice.
    data.BorderType = 99;
    data.BorderStyle_ = 99;
    data.BorderWidth = 7;
    data.BorderHeight = 9;
    data.BorderSpeed = 4;
    editor.loadBorder(&data);
    EXPECT_EQ(child<QComboBox>("comboBox_borderStyle")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("comboBox_borderEffect")->currentIndex(), 0);
    EXPECT_EQ(child<QSpinBox>("spinBox_leftBorder")->value(), 7);
    EXPECT_EQ(child<QSpinBox>("spinBox_topBorder")->value(), 9);
    EXPECT_EQ(child<QSpinBox>("spinBox_borderSpeed")->value(), 4);
    // A null record leaves the controls as they were, so the 7 loaded before is still shown.
    editor.loadBorder(nullptr); // ignored
    EXPECT_EQ(child<QSpinBox>("spinBox_leftBorder")->value(), 7);
}

TEST_F(WindowBackgroundTest, EffectsBecomeBackgroundMaterialsByModeAndSuffix)
{
    ASSERT_TRUE(folder.isValid());
    const QString picture = writePicture(QStringLiteral("p.png"));
    // A picture under a video's name. In mode 1 it still becomes a picture, which shows that this
    // mode does not go by the suffix.
    const QString pictureAsVideo = writePicture(QStringLiteral("v.mp4"));
    // A GIF of one pixel.
    const QString gif = writeBytes(QStringLiteral("g.gif"),
                                   QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c0000"
                                                       "0000010001000002024401003b"));
    const QString document = writeBytes(QStringLiteral("d.doc"), "text");
    // The file chooser matches its patterns in any case.
    const QString mixedCase = writePicture(QStringLiteral("m.Png"));
    // One effect and what should come of it: the item type of the new material, or 0 for none, and
    // whether it gets the fading animation values.
    struct Case {
        int mode;
        QString file;
        int kind; // 0: nothing made
        bool fades;
    };
    // Mode 1 takes its file as a picture, mode 2 accepts the GIF and refuses the picture, and mode
    // 3 goes by the suffix. The same GIF fades in mode 3 but not in mode 2. Mode 5 makes nothing,
    // even from a good file.
    const Case cases[] = {
        {1, pictureAsVideo, 11, true}, {2, picture, 0, false}, {3, picture, 11, true},
        {2, gif, 14, false},           {3, gif, 14, true},     {3, document, 0, false},
        {5, picture, 0, false},        {5, gif, 0, false},     {3, mixedCase, 11, true},
    };
    editor.setActContent(window);
    // Supplies the default animation values for materials that should not fade, so the test need
    // not write those numbers down.
    const GifData untouched;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.file.toStdString());
        WindowDataBackGroundEffect made;
        // The nested choice below yields the field itself, so the path is assigned to the one that
        // belongs to the mode. Mode 5 ends in the last branch and fills BackGroundFilePath, which
        // must then be ignored.
        made.BackGroundMode = c.mode;
        (c.mode == 1 ? made.BackGroundGraphic : c.mode == 2 ? made.BackGroundGifFilePath : made.BackGroundFilePath) =
            c.file.toStdString();
        // Materials pile up on the one background over the cases, so each case is judged by the
        // growth in number and not by the total.
        const size_t before = backgroundMaterials().size();
        editor.addBackgroundMaterial(made);
        const std::vector<Material*> materials = backgroundMaterials();
        if (c.kind == 0) {
            EXPECT_EQ(materials.size(), before);
            // A chosen file that makes nothing is named; an effect of another mode has no file.
            if (c.mode == 2 || c.mode == 3) {
                ASSERT_FALSE(dialogs.shown.isEmpty());
                EXPECT_EQ(dialogs.shown.last().title, CommonDlgAttrWidget::tr("hint"));
                EXPECT_EQ(dialogs.shown.last().text, CommonDlgAttrWidget::tr("%1 is not supported now.").arg(QFileInfo(c.file).fileName()));
                // Cleared so that a later case cannot pass on this message. The check after the
                // loop then covers what follows the last refusal: both mode 5 cases and the
                // mixed-case picture.
                dialogs.shown.clear();
            }
            continue;
        }
        ASSERT_EQ(materials.size(), before + 1);
        const MaterialBase& record = materials.back()->data();
        EXPECT_EQ(record.itemtype, c.kind);
        EXPECT_EQ(record.name, QFileInfo(c.file).fileName().toStdString());
        // The material points to the background's own uid, which the fixture set, and not to the
        // window.
        EXPECT_EQ(record.parentUid, "back-uid");
        // The effect was made without a uid, so the material's own must have been generated.
        EXPECT_FALSE(record.uid.empty());
        // Fading materials get 40, 10000 and 5000; the others must equal a freshly made GifData.
        EXPECT_EQ(record.EnterAnimationType, c.fades ? 40 : untouched.EnterAnimationType);
        EXPECT_EQ(record.MidAnimationTime, c.fades ? 10000 : untouched.MidAnimationTime);
        EXPECT_EQ(record.LeaveAnimationTime, c.fades ? 5000 : untouched.LeaveAnimationTime);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(WindowBackgroundTest, ADamagedPictureWarnsAndMakesNothing)
{
    const QString broken = writeBytes(QStringLiteral("broken.png"), "not a picture");
    editor.setActContent(window);
    for (int mode : {1, 3}) {
        WindowDataBackGroundEffect made;
        made.BackGroundMode = mode;
        // Both fields get the broken path, so modes 1 and 3 each find it in the field they read.
        made.BackGroundGraphic = made.BackGroundFilePath = broken.toStdString();
        editor.addBackgroundMaterial(made);
    }
    EXPECT_TRUE(backgroundMaterials().empty());
    // addBackgroundMaterial is called directly, so no chooser is recorded, and the two entries are
    // the warnings of the two calls.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[0].title, CommonDlgAttrWidget::tr("Hint"));
    EXPECT_EQ(dialogs.shown[0].text, CommonDlgAttrWidget::tr("The pix file had been damaged!"));
}

TEST_F(WindowBackgroundTest, WithoutAWindowNothingIsMade)
{
    // The picture and the mode would make a material if a window were loaded. The window of the
    // fixture exists but was not given to the editor, so its background must stay empty.
    const QString picture = writePicture(QStringLiteral("p.png"));
    WindowDataBackGroundEffect made;
    made.BackGroundMode = 1;
    made.BackGroundGraphic = picture.toStdString();
    editor.addBackgroundMaterial(made);
    EXPECT_TRUE(backgroundMaterials().empty());
}

} // namespace

namespace {

TEST_F(WindowBackgroundTest, ASelectedBorderStyleRowIsRedWithoutAFocusFrame)
{
    auto* list = qobject_cast<QListWidget*>(child<QComboBox>("comboBox_borderStyle")->view());
    // The cast gives null if the drop-down list is of another class, and everything after it needs
    // the list.
    ASSERT_NE(list, nullptr);
    // A selected row with the focus, drawn by the list's own delegate.
    QStyleOptionViewItem option;
    // initFrom fills the rectangle and state from the list, so both are adjusted after it. In the
    // other order the chosen size would be overwritten.
    option.initFrom(list);
    option.rect = QRect(0, 0, 120, 20);
    option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
    option.showDecorationSelected = true; // as in the drop-down list: the whole row
    QImage shot(option.rect.size(), QImage::Format_ARGB32);
    // White beforehand, so a spot the delegate leaves undrawn cannot pass for a highlight.
    shot.fill(Qt::white);
    {
        // The braces end the painter before the pixels are read.
        QPainter painter(&shot);
        list->itemDelegate()->paint(&painter, option, list->model()->index(1, 0));
    }
    const QPalette red(Qt::red);
    // The highlight may be drawn in the active or the inactive colour, so either is accepted. The
    // spots tested below lie inside the 120 by 20 row, whose last pixel is 119, 19.
    const QSet<QRgb> highlights = {red.color(QPalette::Active, QPalette::Highlight).rgb(),
                                   red.color(QPalette::Inactive, QPalette::Highlight).rgb()};
    // The far end of the row holds no text or picture; its corners no frame.
    for (const QPoint& spot : {QPoint(117, 10), QPoint(0, 0), QPoint(119, 19)})
        EXPECT_TRUE(highlights.contains(shot.pixel(spot))) << spot.x() << "," << spot.y() << std::hex << " "
                                                           << shot.pixel(spot);
}

} // namespace

namespace {

// The window with its background switched on in list mode, loaded in the editor.
class BackgroundEditingTest : public WindowBackgroundTest {
protected:
    // The base constructor has already created the window and set the dialogs. Loading comes last
    // so that the editor sees the background switched on in list mode.
    BackgroundEditingTest()
    {
        window->data().bBackGround = true;
        window->data().bBackColorEnable = false;
        editor.setActContent(window);
    }

    // Chooses these files in the file chooser of "add from file".
    void addFiles(const QStringList& files)
    {
        // Queued ahead of the click, which takes the answer while it runs. With an empty list the
        // chooser counts as cancelled.
        dialogs.filesAnswers.enqueue(files);
        child<QToolButton>("pBtn_addFromFile")->click();
    }

    // The file of each effect, row and background material, which must agree.
    std::vector<std::string> effectFiles() const
    {
        // Covers only effects with a chosen file, because the GIF path of a system animation lies
        // in another field.
        std::vector<std::string> files;
        for (const WindowDataBackGroundEffect& effect : window->data().GroundEffectList)
            files.push_back(QFileInfo(QString::fromStdString(effect.BackGroundFilePath)).fileName().toStdString());
        return files;
    }

    std::vector<std::string> rowFiles()
    {
        std::vector<std::string> files;
        // The path stands in column 1; only its file name is kept for the comparison.
        auto* table = child<QTableWidget>("tableWidget_backGround");
        for (int row = 0; row < table->rowCount(); ++row)
            files.push_back(QFileInfo(table->item(row, 1)->text()).fileName().toStdString());
        return files;
    }

    std::vector<std::string> materialFiles()
    {
        std::vector<std::string> files;
        for (Material* material : backgroundMaterials())
            files.push_back(material->data().name);
        return files;
    }

    // Each list is compared with the same expectation, so a missing entry and a wrong order both
    // fail, and the message tells which of the three lists is wrong.
    void expectAligned(const std::vector<std::string>& files)
    {
        EXPECT_EQ(effectFiles(), files);
        EXPECT_EQ(rowFiles(), files);
        EXPECT_EQ(materialFiles(), files);
    }

};

TEST_F(BackgroundEditingTest, FilesChosenAtOnceBecomeEffectsRowsAndMaterialsInOrder)
{
    // Set up after the window was loaded, so that only signals caused by the choice are counted.
    // Two files chosen together must give one signal.
    QSignalSpy changed(&editor, &CommonDlgAttrWidget::changeSaveFlag);
    // Given in reverse alphabetical order to show that the order of choice is kept.
    addFiles({writePicture(QStringLiteral("b.png")), writePicture(QStringLiteral("a.png"))});
    expectAligned({"b.png", "a.png"});
    EXPECT_EQ(changed.count(), 1);
    const std::vector<WindowDataBackGroundEffect>& effects = window->data().GroundEffectList;
    EXPECT_EQ(effects[0].BackGroundMode, 3);
    EXPECT_EQ(effects[0].BackGroundFilePath, QDir::toNativeSeparators(folder.filePath("b.png")).toStdString());
    EXPECT_EQ(effects[0].uid.size(), 36u);
    // Files added in one go still get different uids, and the second row's cell must carry that of
    // the second effect.
    EXPECT_NE(effects[0].uid, effects[1].uid);
    EXPECT_EQ(child<QTableWidget>("tableWidget_backGround")->item(1, 0)->data(Qt::UserRole).toString(),
              QString::fromStdString(effects[1].uid));

    ASSERT_EQ(dialogs.shown.size(), 1);
    const dialogs::RecordingDialogs::Shown& chooser = dialogs.shown[0];
    // The expected texts go through the editor's own translation context, so they agree with the
    // dialog when a translation is installed too.
    EXPECT_EQ(chooser.title, CommonDlgAttrWidget::tr("Select File"));
    EXPECT_EQ(chooser.text, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString videos = QStringLiteral(
        "*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG *.mpeg *.MPEG "
        "*.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv *.AVI *.MTV "
        "*.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV");
    // Two semicolons separate the entries of a Qt file filter. The pattern lists have to match
    // exactly, order and spacing included.
    EXPECT_EQ(chooser.filter.split(QStringLiteral(";;")),
              QStringList({CommonDlgAttrWidget::tr("All Files (%1)").arg(QStringLiteral("*.jpeg *.jpg *.bmp *.png *.swf *.SWF *.Swf *gif *GIF *gif") + videos),
                           CommonDlgAttrWidget::tr("Image Files(*.jpeg *.jpg *.bmp *.png)"),
                           CommonDlgAttrWidget::tr("Flash Files(*.swf *.SWF *.Swf)"),
                           CommonDlgAttrWidget::tr("Gif Files(*.gif *.GIF *.Gif)"),
                           CommonDlgAttrWidget::tr("Video Files(") + videos + QLatin1Char(')')}));

    // The next chooser starts where the last one ended; a cancelled one changes nothing.
    addFiles({});
    // The chooser now opens in the folder of the files chosen last. The cancelled choice adds no
    // signal, so the count stays 1.
    EXPECT_EQ(dialogs.shown.last().text, QDir(folder.path()).absolutePath());
    expectAligned({"b.png", "a.png"});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(BackgroundEditingTest, ADamagedPictureIsWarnedAboutAndLeftOut)
{
    // With the broken file in the middle, both the file before it and the one after it must get
    // through.
    addFiles({writePicture(QStringLiteral("one.png")), writeBytes(QStringLiteral("broken.png"), "not a picture"),
              writePicture(QStringLiteral("two.png"))});
    expectAligned({"one.png", "two.png"});
    // The chooser is recorded first, which puts the warning at index 1.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[1].text, CommonDlgAttrWidget::tr("The pix file had been damaged!"));
}

TEST_F(BackgroundEditingTest, WithoutAWindowNothingIsAppended)
{
    // A second editor that no window was loaded into; the slot is called directly with an effect
    // whose file is a good picture.
    CommonDlgAttrWidget empty(nullptr, probe);
    QSignalSpy changed(&empty, &CommonDlgAttrWidget::changeSaveFlag);
    WindowDataBackGroundEffect effect;
    effect.BackGroundMode = 3;
    effect.BackGroundFilePath = writePicture(QStringLiteral("p.png")).toStdString();
    empty.slotAddOneBackEffect(effect);
    EXPECT_EQ(empty.findChild<QTableWidget*>(QStringLiteral("tableWidget_backGround"))->rowCount(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BackgroundEditingTest, DeletingSelectedRowsKeepsTheOthersWithTheirMaterials)
{
    QStringList files;
    for (const char* name : {"p0.png", "p1.png", "p2.png", "p3.png"})
        files << writePicture(QLatin1String(name));
    addFiles(files);
    auto* table = child<QTableWidget>("tableWidget_backGround");
    // The rows to delete are not neighbours. Removing row 1 moves p3 from row 3 to row 2, so a
    // deletion that went on with the old numbers would miss it and leave p3 behind. Columns 0 to 1
    // make up the whole row.
    auto selectRows = [&] {
        table->clearSelection();
        for (int row : {1, 3})
            table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 1), true);
    };
    // Prepares the answer to the popup that the next click opens, so it has to run before that
    // click. The captured string belongs to the test and outlives the popup.
    auto answer = [](const char* button, QString* title) {
        answerNextDialog([button, title](QWidget* popup) {
            *title = popup->windowTitle();
            popup->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    };

    QString title;
    selectRows();
    answer("pBtn_cancel", &title);
    child<QToolButton>("pBtn_delete")->click();
    EXPECT_EQ(title, CommonDlgAttrWidget::tr("Delete Item"));
    // Cancelling leaves all three lists alone. The rows are selected anew for the second attempt,
    // so it does not depend on what the first left selected.
    expectAligned({"p0.png", "p1.png", "p2.png", "p3.png"});

    // Counts from after the cancelled attempt; removing two rows must give a single signal.
    QSignalSpy changed(&editor, &CommonDlgAttrWidget::changeSaveFlag);
    selectRows();
    answer("pBtn_ok", &title);
    child<QToolButton>("pBtn_delete")->click();
    expectAligned({"p0.png", "p2.png"});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(BackgroundEditingTest, ColourAndListModesEnableTheirControls)
{
    const char* const listControls[] = {"pBtn_addFromFile", "pBtn_addFromSystem", "pBtn_addSimpleAnimation",
                                        "pBtn_delete", "tableWidget_backGround"};
    struct Case {
        bool on;
        const char* mode;
        bool listEnabled, colourEnabled, radiosEnabled;
        QRgb stored;
    };
    const QRgb green = qRgb(0, 200, 0);
    // Set once, ahead of the cases. List mode stores 0 in the record but leaves the field alone,
    // so going back to colour mode in the third case stores green again.
    child<lineEditControl>("lineEdit_backColor")->setColor(green);
    const Case cases[] = {
        {true, "radioBtn_backColor", false, true, true, green},
        {true, "radioBtn_backList", true, false, true, 0},
        {false, "radioBtn_backColor", false, false, false, green}, // switching off keeps the colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.mode);
        // Every case starts from a background that is on, since click() does nothing on a disabled
        // radio button. The third case is switched off only after its mode has been chosen.
        child<QCheckBox>("checkBox_Background")->setChecked(true);
        child<QRadioButton>(c.mode)->click();
        child<QCheckBox>("checkBox_Background")->setChecked(c.on);
        for (const char* name : listControls)
            EXPECT_EQ(child<QWidget>(name)->isEnabled(), c.listEnabled) << name;
        EXPECT_EQ(child<QWidget>("lineEdit_backColor")->isEnabled(), c.colourEnabled);
        EXPECT_EQ(child<QWidget>("radioBtn_backList")->isEnabled(), c.radiosEnabled);
        EXPECT_EQ(window->data().bBackGround, c.on);
        EXPECT_EQ(QRgb(window->data().BackColor), c.stored);
    }
}

TEST_F(BackgroundEditingTest, BorderStyleChoosesItsPictureAndEnablesEffectAndSpeed)
{
    child<QCheckBox>("checkBox_enableBorder")->setChecked(true);
    auto* style = child<QComboBox>("comboBox_borderStyle");
    auto* effect = child<QComboBox>("comboBox_borderEffect");
    // Changing the index from code does not emit activated, so the signal a user's choice would
    // bring is sent by hand.
    auto choose = [](QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    struct Case {
        int style, effect;
        const char* picture; // the end of the stored path; empty for none
        bool colourShown, effectEnabled, speedEnabled;
    };
    // Style 7 leads to border6.png, one less than the style. Style 0 is the plain border: no
    // picture, the colour field shown, and no effect or speed even though effect 1 is chosen.
    const Case cases[] = {
        {3, 0, "border2.png", false, true, false},
        {3, 2, "border2.png", false, true, true},
        {7, 1, "border6.png", false, true, true},
        {0, 1, "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.effect);
        choose(style, c.style);
        choose(effect, c.effect);
        const QString path = QString::fromStdString(window->data().strBorderPath);
        EXPECT_EQ(window->data().BorderType, c.style);
        EXPECT_EQ(window->data().BorderStyle_, c.effect);
        if (*c.picture) {
            EXPECT_EQ(path, CommonDlgAttrWidget::borderPicturePath(c.style));
        }
        // An empty ending matches any path, so for style 0 this check says nothing and the next
        // one has to show that the path is empty.
        EXPECT_TRUE(path.endsWith(QLatin1String(c.picture))) << path.toStdString();
        EXPECT_EQ(path.isEmpty(), !*c.picture);
        EXPECT_EQ(!child<QWidget>("lineEdit_borderColor")->isHidden(), c.colourShown);
        EXPECT_EQ(child<QWidget>("widget_borderEffect")->isEnabled(), c.effectEnabled);
        EXPECT_EQ(child<QWidget>("widget_borderSpeed")->isEnabled(), c.speedEnabled);
    }
}

TEST_F(BackgroundEditingTest, TheSystemAnimationsAreChosenAfreshEachTime)
{
    editor.slotNewAnimationFromSystem();
    auto* dialog = editor.findChild<AddSystemAnimationDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Being non-modal, the dialog lets the slot return while it is open, so it can be operated
    // from here.
    EXPECT_FALSE(dialog->isModal());
    dialog->findChild<QCheckBox*>(QStringLiteral("sBtn_man"))->setChecked(true);
    dialog->findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
    EXPECT_TRUE(dialog->isHidden());
    ASSERT_EQ(window->data().GroundEffectList.size(), 1u);
    const WindowDataBackGroundEffect& added = window->data().GroundEffectList[0];
    // A system animation is stored as mode 2 with its path in the GIF field, so the material list
    // is checked by itself.
    EXPECT_EQ(added.BackGroundMode, 2);
    EXPECT_TRUE(QString::fromStdString(added.BackGroundGifFilePath).endsWith(QLatin1String("chakra.gif")));
    EXPECT_EQ(materialFiles(), std::vector<std::string>({"chakra.gif"}));

    editor.slotNewAnimationFromSystem();
    // Opening it again must reuse the one dialog, which keeps the pointer above usable, and must
    // remove the tick of the last choice.
    EXPECT_EQ(editor.findChildren<AddSystemAnimationDialog*>().size(), 1);
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("sBtn_man"))->isChecked());
    dialog->reject();
}

} // namespace

namespace {

// The Background and Border pages as the user sees them: every control drawn whole
// inside its page, none on top of another.
TEST_F(WindowBackgroundTest, TheBackgroundAndBorderPagesShowTheirControls)
{
    // The index of a tab, the name for its saved picture and the controls that must be visible on
    // it.
    struct Page {
        int tab;
        const char* file;
        std::vector<const char*> controls;
    };
    const Page pages[] = {
        {1,
         "window-background-tab.png",
         {"checkBox_Background", "radioBtn_backColor", "lineEdit_backColor", "radioBtn_backList",
          "pBtn_addSimpleAnimation", "pBtn_addFromSystem", "pBtn_addFromFile", "pBtn_delete",
          "tableWidget_backGround"}},
        {2,
         "window-border-tab.png",
         {"checkBox_enableBorder", "comboBox_borderStyle", "lineEdit_borderColor", "comboBox_borderEffect",
          "spinBox_leftBorder", "spinBox_topBorder", "spinBox_borderSpeed"}},
    };
    WindowData& data = window->data();
    data.bBackGround = data.bBackBorder = true;
    data.bBackColorEnable = false;
    // Type 0, the plain border, is the one that shows the border colour field; any other type
    // would hide it and fail the visibility check.
    data.BorderType = 0;
    // The colour fields show their colour, one flat patch.
    const std::map<std::string, QRgb> colours = {{"lineEdit_backColor", qRgb(0, 200, 0)},
                                                 {"lineEdit_borderColor", qRgb(200, 0, 0)}};
    // qRgb sets the alpha byte to 255, so the colour lies beyond the range of a positive int. The
    // cast keeps the same 32 bits: green becomes 0xff00c800, or -16726016 as an int.
    data.BackColor = static_cast<int>(colours.at("lineEdit_backColor"));
    data.BorderColor = static_cast<int>(colours.at("lineEdit_borderColor"));
    editor.setActContent(window);
    // A fixed size makes the layout repeatable. The window is loaded before the editor is shown,
    // so the pages appear with their controls filled.
    editor.resize(626, 703);
    editor.show();
    auto* tabs = child<QTabWidget>("tabWidget");
    for (const Page& page : pages) {
        SCOPED_TRACE(page.file);
        tabs->setCurrentIndex(page.tab);
        // Let the page's slide end where the page belongs.
        if (auto* slide = editor.findChild<QPropertyAnimation*>()) {
            // While the page is still sliding its controls are away from their final places, so
            // the picture has to wait for the end of the animation. The deadline turns an
            // animation that does not end into a failure.
            QSignalSpy finished(slide, &QAbstractAnimation::finished);
            ASSERT_TRUE(finished.wait(hangDeadlineMs()));
            // Carries out pending deleteLater calls now, so that the search for an animation on
            // the next page does not find a finished one still waiting to be deleted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QWidget* shown = tabs->currentWidget();
        const QImage shot = shown->grab().toImage();
        // Saving the picture is an aid for looking at the page and happens only when the variable
        // is set; the checks work on the image in memory.
        if (qEnvironmentVariableIsSet("ORVEXA_SCREENSHOT_DIR"))
            shot.save(qEnvironmentVariable("ORVEXA_SCREENSHOT_DIR") + QLatin1Char('/') + QLatin1String(page.file));
        // Starts empty for each page. Each control is compared with those before it, so every pair
        // on the page is tested once.
        std::vector<QRect> places;
        for (const char* name : page.controls) {
            auto* control = child<QWidget>(name);
            // Stops the test here, because the pointer is dereferenced in the lines that follow.
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(control->isVisible()) << name;
            // Given in the coordinates of the page, the same as those of the picture, so it serves
            // both for the bounds check and for cutting the control out.
            const QRect place(control->mapTo(shown, QPoint(0, 0)), control->size());
            EXPECT_FALSE(place.isEmpty()) << name;
            EXPECT_TRUE(shot.rect().contains(place)) << name;
            for (const QRect& other : places)
                EXPECT_FALSE(place.intersects(other)) << name;
            places.push_back(place);
            // A colour field is judged by the pixel at its centre. It must skip the check below,
            // which a flat patch of colour would fail.
            if (colours.count(name)) {
                EXPECT_EQ(shot.pixel(place.center()), colours.at(name)) << name;
                continue;
            }
            // Something is drawn there: the control's pixels are not all one colour.
            const QImage drawn = shot.copy(place);
            // Each pixel is compared with the top left one. Both loops stop at the first
            // difference, so only a blank control is scanned to the end.
            bool varied = false;
            for (int y = 0; y < drawn.height() && !varied; ++y) {
                for (int x = 0; x < drawn.width() && !varied; ++x)
                    varied = drawn.pixel(x, y) != drawn.pixel(0, 0);
            }
            EXPECT_TRUE(varied) << name;
        }
    }
}

} // namespace
