/*
 * Tests the two dialogs that add background animations by pressing their buttons and reading the
 * emitted effects through signal spies. Widgets are found by object name, and the dialogs get
 * paths inside a temporary folder made for each test, so a test starts with no files there. One OK
 * in the system dialog may emit several effects, one per ticked box, while the simple dialog emits
 * a single picture effect. Both dialogs hide on OK and can be shown and used again.
 */
#include "AddSimpleAnimationDialog.h"
#include "AddSystemAnimationDialog.h"
#include "WidgetTestCase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One index picks a box, its thumbnail and its entry in builtInAnimations(), so the three orders
// must stay in step. Entry 1 pairs sBtn_buttyfly with label_butterfly; findChild() needs the exact
// spelling of each.
const char* const kCheckBoxes[] = {"sBtn_man", "sBtn_buttyfly", "sBtn_music", "sBtn_shine", "sBtn_star", "sBtn_sky"};
const char* const kThumbnails[] = {"label_man",   "label_butterfly", "label_music",
                                   "label_shine", "label_star",      "label_sky"};

// A spy entry is the argument list of one emission, so the result keeps the order of emission and
// its size is the number of effects emitted.
std::vector<WindowDataBackGroundEffect> effectsOf(const QSignalSpy& spy)
{
    std::vector<WindowDataBackGroundEffect> effects;
    for (const QList<QVariant>& arguments : spy)
        effects.push_back(arguments.at(0).value<WindowDataBackGroundEffect>());
    return effects;
}

// Accepts lower-case hex in groups of 8-4-4-4-12, without the braces that QUuid::toString() adds
// by default.
bool isUid(const std::string& uid)
{
    static const QRegularExpression layout(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return layout.match(QString::fromStdString(uid)).hasMatch();
}

// The system dialog over a "gifIcon" and a media folder of its own.
class SystemAnimationDialogTest : public WidgetTestCase {
protected:
    SystemAnimationDialogTest() { registerBackgroundEffectMetaType(); }

    QString gifFolder() const { return folder.filePath(QStringLiteral("gifIcon")); }
    QString mediaFolder() const { return folder.filePath(QStringLiteral("DAZavuzAvi")); }

    // Creates an empty file, making its folder first because QFile does not. A failed ASSERT
    // returns from this function only; the calling test goes on.
    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QCheckBox* box(const char* name) { return dialog.findChild<QCheckBox*>(QLatin1String(name)); }

    void pressOk() { dialog.findChild<QPushButton*>(QStringLiteral("okBtn"))->click(); }

    // The order of these members matters: the dialog's paths are built from folder, and the spy
    // needs a finished dialog.
    QTemporaryDir folder;
    AddSystemAnimationDialog dialog{nullptr, gifFolder(), mediaFolder()};
    QSignalSpy added{&dialog, &AddSystemAnimationDialog::signalAddSysGif};
};

TEST_F(SystemAnimationDialogTest, ThumbnailsPlayFromTheResourcesAndBoxesNameTheirFiles)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("System Animation"));
    // Its own size, larger only where the thumbnails need it, and not resizable.
    EXPECT_EQ(dialog.minimumSize(), QSize(349, 167).expandedTo(dialog.minimumSizeHint()));
    EXPECT_EQ(dialog.maximumSize(), dialog.minimumSize());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kThumbnails[i]);
        auto* thumbnail = dialog.findChild<QLabel*>(QLatin1String(kThumbnails[i]));
        ASSERT_NE(thumbnail, nullptr);
        QMovie* movie = thumbnail->movie();
        ASSERT_NE(movie, nullptr);
        EXPECT_TRUE(movie->isValid());
        EXPECT_EQ(movie->state(), QMovie::Running);
        EXPECT_EQ(movie->scaledSize(), QSize(80, 45));
        EXPECT_EQ(movie->fileName(), QStringLiteral(":/main_page/gifIcon/") + AddSystemAnimationDialog::builtInAnimations()[i]);
        EXPECT_EQ(thumbnail->size(), QSize(80, 45));
        // No gif has been written to the folder in this test, so the tooltip must name the path
        // even with no file there.
        EXPECT_EQ(box(kCheckBoxes[i])->toolTip(),
                  QDir::toNativeSeparators(QDir(gifFolder()).absoluteFilePath(AddSystemAnimationDialog::builtInAnimations()[i])));
    }
}

TEST_F(SystemAnimationDialogTest, OkGivesOneEffectPerTickedAnimationInListOrder)
{
    dialog.show();
    // With nothing ticked, OK emits no effect but still hides the dialog.
    pressOk();
    EXPECT_EQ(added.count(), 0);
    EXPECT_TRUE(dialog.isHidden());

    dialog.show();
    // The last box is ticked first to show that ticking order does not count: chakra.gif of
    // sBtn_man must still come before ribbon_breeze.gif of sBtn_sky.
    box("sBtn_sky")->setChecked(true);
    box("sBtn_man")->setChecked(true);
    pressOk();
    const std::vector<WindowDataBackGroundEffect> effects = effectsOf(added);
    ASSERT_EQ(effects.size(), 2u);
    const QStringList files{QStringLiteral("chakra.gif"), QStringLiteral("ribbon_breeze.gif")};
    for (size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i].BackGroundMode, 2);
        EXPECT_TRUE(isUid(effects[i].uid)) << effects[i].uid;
        EXPECT_EQ(effects[i].BackGroundGifFilePath,
                  QDir::toNativeSeparators(QDir(gifFolder()).absoluteFilePath(files[int(i)])).toStdString());
        EXPECT_TRUE(effects[i].BackGroundGraphic.empty());
        EXPECT_TRUE(effects[i].BackGroundFilePath.empty());
    }
    EXPECT_NE(effects[0].uid, effects[1].uid);
    // OK leaves the ticks; the editor clears them before showing the dialog again.
    EXPECT_TRUE(box("sBtn_sky")->isChecked());
    dialog.clearGifSelection();
    for (const char* name : kCheckBoxes)
        EXPECT_FALSE(box(name)->isChecked()) << name;
}

TEST_F(SystemAnimationDialogTest, AThumbnailClickTogglesItsBox)
{
    auto* star = dialog.findChild<QLabel*>(QStringLiteral("label_star"));
    QTest::mouseClick(star, Qt::LeftButton);
    EXPECT_TRUE(box("sBtn_star")->isChecked());
    // A second click must undo the first, and a box whose thumbnail was not clicked stays as it
    // was.
    QTest::mouseClick(star, Qt::LeftButton);
    EXPECT_FALSE(box("sBtn_star")->isChecked());
    EXPECT_FALSE(box("sBtn_music")->isChecked());
}

TEST_F(SystemAnimationDialogTest, AVideoOfTheSameNameStandsInOnlyBesideItsGif)
{
    const QString gif = QDir(gifFolder()).absoluteFilePath(QStringLiteral("GoldStreaks.gif"));
    const QString video = QDir(mediaFolder()).absoluteFilePath(QStringLiteral("GoldStreaks.mp4"));
    struct Case {
        bool gifThere, videoThere;
        QString expected;
    };
    // The gif decides whether the video counts: with both present the mp4 path is given, but a
    // video alone still yields the gif's path.
    const Case cases[] = {
        {true, false, gif},
        {true, true, video},
        {false, true, gif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gifThere << " " << c.videoThere);
        // Files and recorded signals are cleared for each case, so it does not see what the one
        // before left behind.
        QFile::remove(gif);
        QFile::remove(video);
        if (c.gifThere)
            touch(gif);
        if (c.videoThere)
            touch(video);
        added.clear();
        box("sBtn_music")->setChecked(true);
        pressOk();
        ASSERT_EQ(added.count(), 1);
        EXPECT_EQ(QString::fromStdString(effectsOf(added)[0].BackGroundGifFilePath),
                  QDir::toNativeSeparators(c.expected));
    }
}

class SimpleAnimationDialogTest : public WidgetTestCase {
protected:
    // The tests create their spies after this constructor has run, so the effect type is
    // registered before a signal is recorded.
    SimpleAnimationDialogTest() { registerBackgroundEffectMetaType(); }

    QString writePicture()
    {
        const QString path = QDir(folder.path()).absoluteFilePath(QStringLiteral("fire_shine.jpg"));
        QImage image(320, 180, QImage::Format_RGB32);
        image.fill(Qt::red);
        // EXPECT is used because a failing ASSERT returns without a value, which does not compile
        // in a function returning QString.
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(SimpleAnimationDialogTest, EachOkGivesThePictureWithAFreshUid)
{
    // The picture has to exist before the dialog is built, as the preview is checked without any
    // further action.
    const QString picture = writePicture();
    AddSimpleAnimationDialog dialog(nullptr, folder.path());
    QSignalSpy added(&dialog, &AddSimpleAnimationDialog::signalAddSimpleGif);
    auto* images = dialog.findChild<QComboBox*>(QStringLiteral("comboBox_image"));
    ASSERT_EQ(images->count(), 1);
    EXPECT_EQ(images->itemText(0), QStringLiteral("fire_shine"));
    EXPECT_EQ(images->itemData(0).toString(), QDir::toNativeSeparators(picture));
    const QPixmap preview = dialog.findChild<QLabel*>(QStringLiteral("label_image"))->pixmap(Qt::ReturnByValue);
    // The 320 x 180 picture and the 192 x 108 preview are both 16:9, a scale of 0.6, so the shape
    // is kept.
    EXPECT_EQ(preview.size(), QSize(192, 108));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Simple Animation"));

    // The selection stays at entry 0 after OK, so the second press gives the same picture again
    // and only the uid differs.
    for (int press = 0; press < 2; ++press) {
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(images->currentIndex(), 0);
    }
    const std::vector<WindowDataBackGroundEffect> effects = effectsOf(added);
    ASSERT_EQ(effects.size(), 2u);
    for (const WindowDataBackGroundEffect& effect : effects) {
        // A mode 1 effect carries its path in BackGroundGraphic and leaves the gif path empty; the
        // system dialog's mode 2 effects do the reverse.
        EXPECT_EQ(effect.BackGroundMode, 1);
        EXPECT_EQ(effect.BackGroundGraphic, QDir::toNativeSeparators(picture).toStdString());
        EXPECT_TRUE(isUid(effect.uid));
        EXPECT_TRUE(effect.BackGroundGifFilePath.empty());
    }
    EXPECT_NE(effects[0].uid, effects[1].uid);
}

TEST_F(SimpleAnimationDialogTest, AMissingPictureHasAnEmptyPreviewAndCancelGivesNothing)
{
    AddSimpleAnimationDialog dialog(nullptr, folder.path());
    QSignalSpy added(&dialog, &AddSimpleAnimationDialog::signalAddSimpleGif);
    // No picture was written to the folder, so the label must give a null pixmap while the dialog
    // can still be shown and cancelled.
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("label_image"))->pixmap(Qt::ReturnByValue).isNull());
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("cancelBtn"))->click();
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(added.count(), 0);
}

} // namespace
