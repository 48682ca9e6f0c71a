#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "PaneFixture.h"
#include "RecordingDialogs.h"
#include "playback/Background.h"
#include "records/GifData.h"
#include "runtime/ElementWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

    template <typename T>
    T* child(const char* name)
    {
        return editor.findChild<T*>(QLatin1String(name));
    }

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

    QString writePicture(const QString& name)
    {
        const QString path = folder.filePath(name);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    std::vector<Material*> backgroundMaterials() { return childrenOf<Material>(*window->background()); }

    FakeRendererProbe probe;
    CommonDlgAttrWidget editor{nullptr, probe};
    dialogs::RecordingDialogs dialogs;
    ActContent* window = nullptr;
    QTemporaryDir folder;
};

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
    table->insertRow(0); // left from an earlier window
    editor.setActContent(window);

    EXPECT_TRUE(child<QCheckBox>("checkBox_Background")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radioBtn_backColor")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("radioBtn_backList")->isChecked());
    ASSERT_EQ(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.mode);
        const QString uid = QStringLiteral("e%1").arg(c.mode);
        EXPECT_EQ(iconImage(table->item(row, 0)->icon()), iconImage(QIcon(QLatin1String(c.icon))));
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
        EXPECT_EQ(child<QComboBox>("comboBox_borderStyle")->currentData().toInt(), c.type);
        // The colour is chosen only for the plain border.
        EXPECT_EQ(child<QWidget>("lineEdit_borderColor")->isHidden(), c.type != 0);
    }
}

TEST_F(WindowBackgroundTest, BorderValuesAndUnknownChoicesLoad)
{
    WindowData& data = window->data();
    data.bBackBorder = true;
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
    editor.loadBorder(nullptr); // ignored
    EXPECT_EQ(child<QSpinBox>("spinBox_leftBorder")->value(), 7);
}

TEST_F(WindowBackgroundTest, EffectsBecomeBackgroundMaterialsByModeAndSuffix)
{
    ASSERT_TRUE(folder.isValid());
    const QString picture = writePicture(QStringLiteral("p.png"));
    const QString pictureAsVideo = writePicture(QStringLiteral("v.mp4"));
    // A GIF of one pixel.
    const QString gif = writeBytes(QStringLiteral("g.gif"),
                                   QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c0000"
                                                       "0000010001000002024401003b"));
    const QString document = writeBytes(QStringLiteral("d.doc"), "text");
    struct Case {
        int mode;
        QString file;
        int kind; // 0: nothing made
        bool fades;
    };
    const Case cases[] = {
        {1, pictureAsVideo, 11, true}, {2, picture, 0, false}, {3, picture, 11, true},
        {2, gif, 14, false},           {3, gif, 14, true},     {3, document, 0, false},
        {5, picture, 0, false},        {5, gif, 0, false},
    };
    editor.setActContent(window);
    const GifData untouched;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.file.toStdString());
        WindowDataBackGroundEffect made;
        made.BackGroundMode = c.mode;
        (c.mode == 1 ? made.BackGroundGraphic : c.mode == 2 ? made.BackGroundGifFilePath : made.BackGroundFilePath) =
            c.file.toStdString();
        const size_t before = backgroundMaterials().size();
        editor.addBackgroundMaterial(made);
        const std::vector<Material*> materials = backgroundMaterials();
        if (c.kind == 0) {
            EXPECT_EQ(materials.size(), before);
            continue;
        }
        ASSERT_EQ(materials.size(), before + 1);
        const MaterialBase& record = materials.back()->data();
        EXPECT_EQ(record.itemtype, c.kind);
        EXPECT_EQ(record.name, QFileInfo(c.file).fileName().toStdString());
        EXPECT_EQ(record.parentUid, "back-uid");
        EXPECT_FALSE(record.uid.empty());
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
        made.BackGroundGraphic = made.BackGroundFilePath = broken.toStdString();
        editor.addBackgroundMaterial(made);
    }
    EXPECT_TRUE(backgroundMaterials().empty());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Hint"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("The pix file had been damaged!"));
}

TEST_F(WindowBackgroundTest, WithoutAWindowNothingIsMade)
{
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
    ASSERT_NE(list, nullptr);
    // A selected row with the focus, drawn by the list's own delegate.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = QRect(0, 0, 120, 20);
    option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
    option.showDecorationSelected = true; // as in the drop-down list: the whole row
    QImage shot(option.rect.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        list->itemDelegate()->paint(&painter, option, list->model()->index(1, 0));
    }
    const QPalette red(Qt::red);
    const QSet<QRgb> highlights = {red.color(QPalette::Active, QPalette::Highlight).rgb(),
                                   red.color(QPalette::Inactive, QPalette::Highlight).rgb()};
    // The far end of the row holds no text or picture; its corners no frame.
    for (const QPoint& spot : {QPoint(117, 10), QPoint(0, 0), QPoint(119, 19)})
        EXPECT_TRUE(highlights.contains(shot.pixel(spot))) << spot.x() << "," << spot.y() << std::hex << " "
                                                           << shot.pixel(spot);
}

} // namespace
