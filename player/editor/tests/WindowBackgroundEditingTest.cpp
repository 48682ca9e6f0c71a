/*
 * Checks the editing of a window's background list, background colour and border through the
 * buttons a user would press. The fixture loads one window into the editor and replaces its
 * dialogs with recorded ones, whose answers a test queues before the click that needs them. Adding
 * or deleting a file has to change three lists together: the effects in the window's record, the
 * rows of the table and the materials under the window's background. expectAligned compares all
 * three with the same names in the same order. The remaining tests compare the enabled state of
 * controls with the values stored in the record.
 */
#include "AddSystemAnimationDialog.h"
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "ModalAnswer.h"
#include "PaneFixture.h"
#include "RecordingDialogs.h"
#include "playback/Background.h"
#include "records/WindowData.h"
#include "runtime/ElementWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A window with its background switched on in list mode, loaded in an editor whose
// file chooser and warnings are scripted; pictures written to a temporary folder.
class BackgroundEditingTest : public PaneFixture {
protected:
    // The record and the dialogs are set up before setActContent, since loading copies the
    // record's state into the controls.
    BackgroundEditingTest()
    {
        DisplayDevice* screen = addScreen("s", "LED", 1);
        window = addWindow(*addAct(*screen, false, "a", "Act"), "w", "W", 7);
        window->background()->data().uid = "back-uid";
        window->data().bBackGround = true;
        window->data().bBackColorEnable = false;
        editor.setDialogs(dialogs);
        editor.setActContent(window);
    }

    template <typename T>
    T* child(const char* name)
    {
        // A missing child is reported by name here, but null is still returned and the caller's
        // next access would crash.
        T* found = editor.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString picture(const QString& name)
    {
        const QString path = folder.filePath(name);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::green);
        // The format is given explicitly, so the content is PNG whatever suffix the name has.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Has a picture's name but no picture in it. The file is closed, and so written out, when the
    // function returns, before the editor opens it.
    QString damaged(const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        return path;
    }

    // Chooses these files in the file chooser of "add from file".
    void addFiles(const QStringList& files)
    {
        // The answer is queued first because the click asks for the files at once. An empty list
        // plays the part of a cancelled chooser.
        dialogs.filesAnswers.enqueue(files);
        child<QToolButton>("pBtn_addFromFile")->click();
    }

    // The file of each effect, row and background material, which must agree.
    std::vector<std::string> effectFiles() const
    {
        // Reads the path field that chosen files use. An effect from the system animations keeps
        // its path in BackGroundGifFilePath, so it would appear here without its name.
        std::vector<std::string> files;
        for (const WindowDataBackGroundEffect& effect : window->data().GroundEffectList)
            files.push_back(QFileInfo(QString::fromStdString(effect.BackGroundFilePath)).fileName().toStdString());
        return files;
    }

    std::vector<std::string> rowFiles()
    {
        std::vector<std::string> files;
        // Column 1 holds the path. The folder is cut off so that the names compare with those of
        // the other two lists.
        auto* table = child<QTableWidget>("tableWidget_backGround");
        for (int row = 0; row < table->rowCount(); ++row)
            files.push_back(QFileInfo(table->item(row, 1)->text()).fileName().toStdString());
        return files;
    }

    std::vector<std::string> materialFiles() const
    {
        std::vector<std::string> files;
        for (Material* material : childrenOf<Material>(*window->background()))
            files.push_back(material->data().name);
        return files;
    }

    void expectAligned(const std::vector<std::string>& files)
    {
        EXPECT_EQ(effectFiles(), files);
        EXPECT_EQ(rowFiles(), files);
        EXPECT_EQ(materialFiles(), files);
    }

    FakeRendererProbe probe;
    // Needs the probe in its initialiser, so the probe has to be declared before it.
    CommonDlgAttrWidget editor{nullptr, probe};
    dialogs::RecordingDialogs dialogs;
    ActContent* window = nullptr;
    QTemporaryDir folder;
};

TEST_F(BackgroundEditingTest, FilesChosenAtOnceBecomeEffectsRowsAndMaterialsInOrder)
{
    // The spy starts after the constructor has loaded the window, so signals from loading are not
    // counted.
    QSignalSpy changed(&editor, &CommonDlgAttrWidget::changeSaveFlag);
    // "b" is chosen before "a", so a list sorted by name would fail.
    addFiles({picture(QStringLiteral("b.png")), picture(QStringLiteral("a.png"))});
    expectAligned({"b.png", "a.png"});
    // One signal for the whole choice, not one for each file.
    EXPECT_EQ(changed.count(), 1);
    const std::vector<WindowDataBackGroundEffect>& effects = window->data().GroundEffectList;
    EXPECT_EQ(effects[0].BackGroundMode, 3);
    EXPECT_EQ(effects[0].BackGroundFilePath, QDir::toNativeSeparators(folder.filePath("b.png")).toStdString());
    EXPECT_EQ(effects[0].uid.size(), 36u);
    EXPECT_NE(effects[0].uid, effects[1].uid);
    // The row carries the uid of its effect in the user role, which ties the two together
    // independently of the row number.
    EXPECT_EQ(child<QTableWidget>("tableWidget_backGround")->item(1, 0)->data(Qt::UserRole).toString(),
              QString::fromStdString(effects[1].uid));

    ASSERT_EQ(dialogs.shown.size(), 1);
    const dialogs::RecordingDialogs::Shown& chooser = dialogs.shown[0];
    EXPECT_EQ(chooser.title, QStringLiteral("Select File"));
    EXPECT_EQ(chooser.text, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The filter text is compared character for character, spacing included, so a change to the
    // editor's pattern list has to be repeated here.
    const QString videos = QStringLiteral(
        "*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG *.mpeg *.MPEG "
        "*.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv *.AVI *.MTV "
        "*.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV");
    // Qt parts the entries of a file filter with two semicolons.
    EXPECT_EQ(chooser.filter.split(QStringLiteral(";;")),
              QStringList({QStringLiteral("All Files (*.jpeg *.jpg *.bmp *.png *.swf *.SWF *.Swf *gif *GIF *gif") +
                               videos + QLatin1Char(')'),
                           QStringLiteral("Image Files(*.jpeg *.jpg *.bmp *.png)"),
                           QStringLiteral("Flash Files(*.swf *.SWF *.Swf)"),
                           QStringLiteral("Gif Files(*.gif *.GIF *.Gif)"),
                           QStringLiteral("Video Files(") + videos + QLatin1Char(')')}));

    // The next chooser starts where the last one ended; a cancelled one changes nothing.
    addFiles({});
    // The starting folder is now that of the files chosen before, no longer the documents folder.
    EXPECT_EQ(dialogs.shown.last().text, QDir(folder.path()).absolutePath());
    expectAligned({"b.png", "a.png"});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(BackgroundEditingTest, ADamagedPictureIsWarnedAboutAndLeftOut)
{
    // The damaged file sits between two good ones, so the test shows that the editor carries on
    // after the warning.
    addFiles({picture(QStringLiteral("one.png")), damaged(QStringLiteral("broken.png")),
              picture(QStringLiteral("two.png"))});
    expectAligned({"one.png", "two.png"});
    // Entry 0 is the chooser and entry 1 the warning.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("The pix file had been damaged!"));
}

TEST_F(BackgroundEditingTest, WithoutAWindowNothingIsAppended)
{
    CommonDlgAttrWidget empty(nullptr, probe);
    QSignalSpy changed(&empty, &CommonDlgAttrWidget::changeSaveFlag);
    WindowDataBackGroundEffect effect;
    effect.BackGroundMode = 3;
    // The picture is a good one, so the absent window is the only reason for nothing to be added.
    effect.BackGroundFilePath = picture(QStringLiteral("p.png")).toStdString();
    empty.slotAddOneBackEffect(effect);
    EXPECT_EQ(empty.findChild<QTableWidget*>(QStringLiteral("tableWidget_backGround"))->rowCount(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BackgroundEditingTest, DeletingSelectedRowsKeepsTheOthersWithTheirMaterials)
{
    QStringList files;
    for (const char* name : {"p0.png", "p1.png", "p2.png", "p3.png"})
        files << picture(QLatin1String(name));
    addFiles(files);
    auto* table = child<QTableWidget>("tableWidget_backGround");
    // Rows 1 and 3 are apart on purpose. If row 1 were removed first and the old number 3 used
    // afterwards, p3 would by then be row 2 and survive. Each range spans both columns, which
    // selects whole rows.
    auto selectRows = [&] {
        table->clearSelection();
        for (int row : {1, 3})
            table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 1), true);
    };
    // Has to be called before the click that opens the popup. The title is written through a
    // pointer, so the string must live until the popup has been answered.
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
    EXPECT_EQ(title, QStringLiteral("Delete Item"));
    expectAligned({"p0.png", "p1.png", "p2.png", "p3.png"});

    // Created after the cancelled attempt, so it counts the confirmed deletion alone: one signal
    // for two rows.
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
    // The colour goes into the field before any case runs. The field keeps it through list mode,
    // which is why the last case finds green again after the second stored 0.
    child<lineEditControl>("lineEdit_backColor")->setColor(green);
    const Case cases[] = {
        {true, "radioBtn_backColor", false, true, true, green},
        {true, "radioBtn_backList", true, false, true, 0},
        {false, "radioBtn_backColor", false, false, false, green}, // switching off keeps the colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.mode);
        // The background is switched on first because a disabled radio button ignores click().
        // Only then is the state of the case applied, so the third case picks colour mode and
        // switches off afterwards.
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
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is emitted by hand.
    auto choose = [](QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    struct Case {
        int style, effect;
        const char* picture; // the end of the stored path; empty for none
        bool colourShown, effectEnabled, speedEnabled;
    };
    // The picture number is the style minus one, so style 3 gives border2.png. The speed needs
    // both a style and an effect other than 0: style 3 with effect 0 leaves it off, and style 0
    // with effect 1 leaves off the effect as well.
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
        if (*c.picture)
            EXPECT_EQ(path, CommonDlgAttrWidget::borderPicturePath(c.style));
        // Every path ends with an empty text, so for the plain border it is the next check that
        // decides.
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
    // The dialog is not modal, so the slot returns while it is open and the test can work its
    // controls directly.
    EXPECT_FALSE(dialog->isModal());
    dialog->findChild<QCheckBox*>(QStringLiteral("sBtn_man"))->setChecked(true);
    dialog->findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
    EXPECT_TRUE(dialog->isHidden());
    ASSERT_EQ(window->data().GroundEffectList.size(), 1u);
    const WindowDataBackGroundEffect& added = window->data().GroundEffectList[0];
    // Mode 2 keeps the path in the GIF field, so the material's name is compared instead of
    // calling expectAligned.
    EXPECT_EQ(added.BackGroundMode, 2);
    EXPECT_TRUE(QString::fromStdString(added.BackGroundGifFilePath).endsWith(QLatin1String("chakra.gif")));
    EXPECT_EQ(materialFiles(), std::vector<std::string>({"chakra.gif"}));

    editor.slotNewAnimationFromSystem();
    // The dialog of the first call is used again, with its earlier tick removed. The pointer taken
    // above therefore still holds.
    EXPECT_EQ(editor.findChildren<AddSystemAnimationDialog*>().size(), 1);
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("sBtn_man"))->isChecked());
    dialog->reject();
}

} // namespace
