/*
 * Drives the background picture panel through its child widgets and checks what it reports.
 * openPanel fetches the shared panel, gives it recorded dialogs and a source for the global
 * picture, attaches the three spies and shows it; the tests then click and compare the recorded
 * signals. In an emitted change, index -1 goes with the path of a customised picture, while a
 * built-in slide has its own index and an empty path. The panel is shared by the whole process, so
 * it has to be released before a test or table row can start from a fresh one.
 */
#include "BgPixSettingPanel.h"
#include "CoverFlow.h"
#include "NearColour.h"
#include "RecordingDialogs.h"
#include "TemporaryHome.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using dialogs::RecordingDialogs;

const QString kGlobalPlayerPicture = QStringLiteral("/global/player.png");
const QString kStoredPicture = QStringLiteral("/own/stored.png");
// The path reported for the customised mode when no other picture was stored through
// setCurrentBackPix or by accepting one.
const QString kInitialCustomPath = QStringLiteral(":images/meigui.png");

// One emission of signalBackPixChanged as "index|path|close", so that a table of
// them reads and prints plainly.
std::string change(int index, const QString& path, bool close)
{
    // change(4, {}, true), for example, gives "4||1".
    return QStringLiteral("%1|%2|%3").arg(index).arg(path).arg(close ? 1 : 0).toStdString();
}

// Reads the spy in emission order. The positions 0, 1 and 2 follow the signal's arguments: index,
// path, close.
std::vector<std::string> backPixChanges(const QSignalSpy& spy)
{
    std::vector<std::string> changes;
    for (const QList<QVariant>& arguments : spy)
        changes.push_back(change(arguments.at(0).toInt(), arguments.at(1).toString(), arguments.at(2).toBool()));
    return changes;
}

// A temporary HOME (its Pictures folder is the chooser's start), a fresh panel for
// every test and the spies on its three signals.
class BgPixSettingPanelTest : public WidgetTestCase {
public:
    // Runs before the fixture's members are destroyed, so the panel is let go while the dialogs
    // and spies it works with still exist.
    void TearDown() override { BgPixSettingPanel::release(); }

    // Must come first in a test, since the helpers below use panel_. The spies are attached before
    // show(), so an emission caused by showing would be counted. Calling it again replaces the
    // spies, which drops the emissions of the previous panel.
    BgPixSettingPanel* openPanel()
    {
        panel_ = BgPixSettingPanel::instance();
        panel_->setDialogs(dialogs_);
        // The panel asks this source for the picture to show when the user clears the image.
        panel_->setGlobalPlayerBackPixPathSource([] { return kGlobalPlayerPicture; });
        backPix_ = std::make_unique<QSignalSpy>(panel_, &BgPixSettingPanel::signalBackPixChanged);
        centre_ = std::make_unique<QSignalSpy>(panel_, &BgPixSettingPanel::currentCenterPixChanged);
        screen_ = std::make_unique<QSignalSpy>(panel_, &BgPixSettingPanel::LEDScreenBackPixChanged);
        panel_->show();
        return panel_;
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return panel_->findChild<Widget*>(QLatin1String(name));
    }
    CoverFlow* coverFlow() const { return panel_->findChild<CoverFlow*>(); }
    // Not the plain opposite of defaultShown(): both look at the two check boxes and at the
    // enabled state of both inputs, so a panel switched only halfway satisfies neither.
    bool customizedShown() const
    {
        return child<QCheckBox>("checkBox_2")->isChecked() && !child<QCheckBox>("checkBox")->isChecked()
            && child<QLineEdit>("lineEdit")->isEnabled() && !coverFlow()->isEnabled();
    }
    bool defaultShown() const
    {
        return child<QCheckBox>("checkBox")->isChecked() && !child<QCheckBox>("checkBox_2")->isChecked()
            && !child<QLineEdit>("lineEdit")->isEnabled() && coverFlow()->isEnabled();
    }
    // Grabs the whole panel and not the cover flow alone, so that anything lying on top of the
    // flow is in the image. The flow's centre is therefore converted to panel coordinates first.
    QRgb pixelOverCoverFlow() const
    {
        const QPoint centre = coverFlow()->mapTo(panel_, coverFlow()->rect().center());
        return panel_->grab().toImage().pixel(centre);
    }
    // Repeated calls write the same file and return the same path, so an expected value can be
    // built after the panel has already used the picture.
    QString existingPicture() const
    {
        const QString picture = home_.path(QStringLiteral("mine.png"));
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        return picture;
    }

    TemporaryHome home_;
    RecordingDialogs dialogs_;
    // Not owned here; it refers to the shared instance and is valid from openPanel() until
    // release().
    BgPixSettingPanel* panel_ = nullptr;
    std::unique_ptr<QSignalSpy> backPix_;
    std::unique_ptr<QSignalSpy> centre_;
    std::unique_ptr<QSignalSpy> screen_;
};

TEST_F(BgPixSettingPanelTest, ReportsWhatTheUserConfirmed)
{
    struct Case {
        const char* name;
        std::function<void(BgPixSettingPanelTest&)> act;
        std::vector<std::string> changes;
        int choosersShown;
    };
    // Closing the panel emits a change with close set, so each row ends with one. A fresh panel
    // reports index 1 there, although slide 2 is in the middle: the report follows the stored
    // choice, not the centred slide. Choosing customised with an empty field emits a change with
    // close unset before the chooser's outcome is known, but unchecking the default box does not.
    const std::vector<Case> cases = {
        {"a fresh panel closed", [](BgPixSettingPanelTest&) {}, {change(1, {}, true)}, 0},
        {"accept on slide 4, then close",
         [](BgPixSettingPanelTest& t) {
             // The flow opens on slide 2, so two steps to the right centre slide 4. Accepting
             // stores and reports it, and closing reports it once more.
             QTest::keyClick(t.coverFlow(), Qt::Key_Right);
             QTest::keyClick(t.coverFlow(), Qt::Key_Right);
             t.child<QPushButton>("pushButton")->click();
         },
         {change(4, {}, true), change(4, {}, true)},
         0},
        {"clear image keeps the stored picture",
         [](BgPixSettingPanelTest& t) {
             // setBackPixMode sets what the panel shows, setCurrentBackPix what it reports on
             // closing. Clearing touches only the first, so the stored path still comes out.
             t.panel_->setBackPixMode(-1, kStoredPicture);
             t.panel_->setCurrentBackPix(-1, kStoredPicture);
             t.child<QToolButton>("toolButton_2")->click();
         },
         {change(-1, kStoredPicture, true)},
         0},
        {"customised with an empty field opens the chooser; cancelled",
         [](BgPixSettingPanelTest& t) { t.child<QCheckBox>("checkBox_2")->click(); },
         {change(1, {}, false), change(-1, kInitialCustomPath, true)},
         1},
        {"a chosen picture is stored on accept",
         [](BgPixSettingPanelTest& t) {
             // Queued before the click, because the click itself opens the chooser and waits for
             // its answer.
             t.dialogs_.fileAnswers.enqueue(t.existingPicture());
             t.child<QCheckBox>("checkBox_2")->click();
             t.child<QPushButton>("pushButton")->click();
         },
         {change(1, {}, false), "accepted", "accepted"},
         1},
        {"a chosen picture without accept is not stored",
         [](BgPixSettingPanelTest& t) {
             // The chosen file is shown but never accepted, so closing falls back to this stored
             // path.
             t.panel_->setCurrentBackPix(-1, kStoredPicture);
             t.dialogs_.fileAnswers.enqueue(t.existingPicture());
             t.child<QCheckBox>("checkBox_2")->click();
         },
         {change(1, {}, false), change(-1, kStoredPicture, true)},
         1},
        {"unchecking default by hand asks nothing",
         [](BgPixSettingPanelTest& t) { t.child<QCheckBox>("checkBox")->click(); },
         {change(-1, kInitialCustomPath, true)},
         0},
        {"back to default after customised",
         [](BgPixSettingPanelTest& t) {
             // Nothing is queued, so this chooser is cancelled. The second click returns to the
             // default pictures without a change of its own, and closing reports index 1 with no
             // path.
             t.child<QCheckBox>("checkBox_2")->click();
             t.child<QCheckBox>("checkBox")->click();
         },
         {change(1, {}, false), change(1, {}, true)},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPanel();
        c.act(*this);
        panel_->close();
        std::vector<std::string> expected = c.changes;
        for (std::string& entry : expected) {
            // The path lies in the temporary home and is known only at run time, so the table
            // holds a marker word that is replaced here.
            if (entry == "accepted")
                entry = change(-1, existingPicture(), true);
        }
        EXPECT_EQ(backPixChanges(*backPix_), expected);
        EXPECT_EQ(dialogs_.shown.size(), c.choosersShown);
        EXPECT_TRUE(defaultShown() != customizedShown()) << "exactly one mode";
        BgPixSettingPanel::release();
        // The recorder belongs to the fixture and outlives the panel. A leftover answer would turn
        // the next row's cancelled chooser into a choice, and leftover records would spoil its
        // count.
        dialogs_.shown.clear();
        dialogs_.fileAnswers.clear();
    }
}

TEST_F(BgPixSettingPanelTest, ChooserStartsInThePicturesFolderAndShowsTheChoiceAtOnce)
{
    openPanel();
    const QString picture = existingPicture();
    dialogs_.fileAnswers.enqueue(picture);
    child<QCheckBox>("checkBox_2")->click();

    ASSERT_EQ(dialogs_.shown.size(), 1);
    EXPECT_EQ(dialogs_.shown[0].kind, RecordingDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs_.shown[0].title, QStringLiteral("Select your picture:"));
    EXPECT_EQ(dialogs_.shown[0].text, home_.path(QStringLiteral("Pictures")));
    EXPECT_EQ(dialogs_.shown[0].filter, QStringLiteral("Pictures (*.jpg *.png *.tif *.bmp)"));
    EXPECT_EQ(child<QLineEdit>("lineEdit")->text(), picture);
    // The picture goes to the screen as soon as it is chosen, without waiting for the accept
    // button.
    ASSERT_EQ(screen_->count(), 1);
    EXPECT_EQ(screen_->at(0).at(0).toString(), picture);
    EXPECT_TRUE(customizedShown());

    // The field now names a file: choosing customised again asks nothing.
    child<QCheckBox>("checkBox")->click();
    child<QCheckBox>("checkBox_2")->click();
    EXPECT_EQ(dialogs_.shown.size(), 1);
}

TEST_F(BgPixSettingPanelTest, ClearImageShowsTheGlobalPlayerPicture)
{
    openPanel();
    panel_->setBackPixMode(-1, kStoredPicture);
    child<QToolButton>("toolButton_2")->click();
    EXPECT_TRUE(child<QLineEdit>("lineEdit")->text().isEmpty());
    ASSERT_EQ(screen_->count(), 1);
    EXPECT_EQ(screen_->at(0).at(0).toString(), kGlobalPlayerPicture);
}

TEST_F(BgPixSettingPanelTest, ModesAreShownSilently)
{
    openPanel();
    // Taken with slide 2 in the middle, as the reference for the comparison after slide 0 has
    // moved there.
    const QRgb flowShown = pixelOverCoverFlow();

    // The path decides the mode: -1 without a path still means the default pictures, and the flow
    // stays on slide 2.
    panel_->setBackPixMode(-1, QString());
    EXPECT_TRUE(defaultShown());
    EXPECT_EQ(coverFlow()->centerIndex(), 2);

    // A path selects the customised mode even with a valid slide index, and the index still moves
    // the flow underneath.
    panel_->setBackPixMode(3, kStoredPicture);
    EXPECT_TRUE(customizedShown());
    EXPECT_EQ(child<QLineEdit>("lineEdit")->text(), kStoredPicture);
    EXPECT_EQ(coverFlow()->centerIndex(), 3);
    // QColor built from a QRgb ignores its alpha, so only red, green and blue are compared.
    EXPECT_EQ(QColor(pixelOverCoverFlow()), QColor(0xfa, 0xfa, 0xfa)) << "the overlay hides the cover flow";

    panel_->setBackPixMode(0, QString());
    EXPECT_TRUE(defaultShown());
    EXPECT_EQ(coverFlow()->centerIndex(), 0);
    EXPECT_NE(QColor(pixelOverCoverFlow()), QColor(0xfa, 0xfa, 0xfa));
    EXPECT_NE(pixelOverCoverFlow(), flowShown) << "slide 0 in the middle now";

    // Counts cannot be negative, so a sum of 0 means that none of the three signals was emitted.
    EXPECT_EQ(backPix_->count() + centre_->count() + screen_->count(), 0);
}

TEST_F(BgPixSettingPanelTest, BrowsingShowsEachCentredPictureAtOnce)
{
    openPanel();
    QTest::keyClick(coverFlow(), Qt::Key_Left);
    // The Left key has moved the centre from 2 to 1, and slideRect(3) is read after that. The
    // click lands 3 pixels inside the slide's outer corner, where the slides nearer the middle do
    // not cover it.
    QTest::mouseClick(coverFlow(), Qt::LeftButton, {}, coverFlow()->slideRect(3).topRight() + QPoint(-3, 3));
    ASSERT_EQ(centre_->count(), 2);
    EXPECT_EQ(centre_->at(0).at(0).toInt(), 1);
    EXPECT_EQ(centre_->at(1).at(0).toInt(), 3);
    EXPECT_EQ(backPix_->count(), 0);
}

TEST_F(BgPixSettingPanelTest, ShowsTheFiveBuiltInPicturesCentredOnTheMiddleOne)
{
    openPanel();
    CoverFlow* flow = coverFlow();
    ASSERT_EQ(flow->slideCount(), 5);
    EXPECT_EQ(flow->centerIndex(), 2);

    const QImage shot = panel_->grab().toImage();
    for (int index = 0; index < 5; ++index) {
        // Slide 1 is the only PNG among the five.
        const QString file = QStringLiteral(":/main_page/icons/bgpix%1.%2").arg(index).arg(index == 1 ? "png" : "jpg");
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull()) << file.toStdString();
        const QRect area = flow->slideRect(index);
        // A point that no nearer slide covers: the middle of the centre slide, the
        // outer edge of the others.
        const int x = index == 2 ? area.center().x() : index < 2 ? area.left() + 4 : area.right() - 4;
        const QPoint inSlide(x, area.center().y());
        // Scales the point from slide size to picture size. For a 100 pixel wide slide of a 400
        // pixel wide picture, 4 pixels from the left becomes 4 * 400 / 100 = 16. Multiplying first
        // matters, as the integer division 4 / 100 would give 0.
        const QPoint inPicture((inSlide.x() - area.left()) * picture.width() / area.width(),
                               (inSlide.y() - area.top()) * picture.height() / area.height());
        // The slide is drawn scaled, so its pixel may differ slightly from the source; 12 is the
        // allowed difference.
        EXPECT_TRUE(isNearColour(shot.pixel(flow->mapTo(panel_, inSlide)), picture.pixel(inPicture), 12))
            << "slide " << index;
    }
}

TEST_F(BgPixSettingPanelTest, LeavesTheProcessTextCodecAlone)
{
    // This codec is shared by the whole process, so a panel that replaced it would change text
    // conversion everywhere else.
    QTextCodec* before = QTextCodec::codecForLocale();
    openPanel();
    EXPECT_EQ(QTextCodec::codecForLocale(), before);
    EXPECT_EQ(panel_->size(), QSize(430, 312));
    EXPECT_EQ(panel_->windowModality(), Qt::ApplicationModal);
}

} // namespace
