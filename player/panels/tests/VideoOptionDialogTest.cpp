/*
 * Tests a dialog that edits a video's play range, crop, rotation and player choice. A record is
 * loaded after the window size, a form of widget pointers plays the user, and the outcome is read
 * from the dialog's working record through videoData(). The play range is stored as fractions of
 * the clip's length but shown in whole seconds, and the crop is stored as four margins but shown
 * as a position and a size, so much of the table checks these conversions and their corrections.
 * Signal spies count the previews and player changes asked for.
 */
#include "VideoOptionDialog.h"
#include "WidgetTestCase.h"

#include "records/MediaData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The controls a user works with, found by their object names.
struct VideoOptionForm {
    // findChild() gives null for a name it cannot find, so renaming a control in the dialog breaks
    // the tests at their first use of that pointer.
    explicit VideoOptionForm(const VideoOptionDialog& dialog)
        : start(dialog.findChild<QTimeEdit*>(QStringLiteral("timeEdit_start")))
        , end(dialog.findChild<QTimeEdit*>(QStringLiteral("timeEdit_end")))
        , total(dialog.findChild<QTimeEdit*>(QStringLiteral("timeEdit_videoTotal")))
        , x(dialog.findChild<QSpinBox*>(QStringLiteral("lineEdit_shotX")))
        , y(dialog.findChild<QSpinBox*>(QStringLiteral("lineEdit_shotY")))
        , width(dialog.findChild<QSpinBox*>(QStringLiteral("lineEdit_shotWidth")))
        , height(dialog.findChild<QSpinBox*>(QStringLiteral("lineEdit_shotHeight")))
        , rotate(dialog.findChild<QComboBox*>(QStringLiteral("comboBox_itemRotate")))
        , player(dialog.findChild<QCheckBox*>(QStringLiteral("wmplayer_checkbox")))
        , applyCut(dialog.findChild<QPushButton*>(QStringLiteral("pBtn_applyCut")))
        , applyClip(dialog.findChild<QPushButton*>(QStringLiteral("pBtn_applyClip")))
    {
    }

    // What choosing an item from the list does.
    void chooseRotation(int index)
    {
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice. The
        // signal is therefore emitted by hand, after the index is in place.
        rotate->setCurrentIndex(index);
        emit rotate->activated(index);
    }

    // These pointers do not own the widgets; they belong to the dialog, so a form must not be used
    // after its dialog is gone.
    QTimeEdit* start;
    QTimeEdit* end;
    QTimeEdit* total;
    // The crop fields are spin boxes, although their object names begin with lineEdit.
    QSpinBox* x;
    QSpinBox* y;
    QSpinBox* width;
    QSpinBox* height;
    QComboBox* rotate;
    QCheckBox* player;
    QPushButton* applyCut;
    QPushButton* applyClip;
};

// Turns a count of seconds into the time the edits show, so 95 becomes 00:01:35.
QTime at(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

class VideoOptionDialogTest : public WidgetTestCase {
};

// One row of the table: store prepares the record, the dialog loads it, act edits the form and
// expect checks both the form and the working record. The two numbers are compared after act.
struct OptionCase {
    const char* name;
    std::function<void(MediaData&)> store;   // the material's record before loading
    std::function<void(VideoOptionForm&)> act; // what the user does
    std::function<void(const VideoOptionForm&, const MediaData&)> expect;
    int previews;      // signalStartPlayVideo emitted
    int playerChange;  // the state signalChangePlayer carried, -1 for none
};

// A 95-second clip playing in a 320 x 160 window unless a case says otherwise.
TEST_F(VideoOptionDialogTest, LoadsEditsCorrectsAndStoresTheOptions)
{
    // With the 95-second clip a start at 19 s is stored as 19 / 95 = 0.2. In the other direction a
    // stored 0.5 is 47.5 s and shows as 47: the part of a second is dropped, not rounded up.
    const OptionCase cases[] = {
        {"the length shows as the total; a start becomes a fraction", [](MediaData&) {},
         [](VideoOptionForm& form) { form.start->setTime(at(19)); },
         [](const VideoOptionForm& form, const MediaData& video) {
             EXPECT_EQ(form.total->time(), at(95));
             EXPECT_EQ(form.end->time(), at(95));
             EXPECT_DOUBLE_EQ(video.mfstart, 0.2);
             EXPECT_DOUBLE_EQ(video.mfend, 1.0);
         },
         0, -1},
        {"a stored fraction shows in whole seconds", [](MediaData& video) { video.mfstart = 0.5; },
         [](VideoOptionForm&) {},
         [](const VideoOptionForm& form, const MediaData&) { EXPECT_EQ(form.start->time(), at(47)); }, 0, -1},
        {"a start after the end goes back to the beginning",
         [](MediaData& video) { video.mfend = 50.0 / 95; },
         [](VideoOptionForm& form) {
             // 30 s lies before the end at 50 s and is accepted. 60 s does not, and the start then
             // falls to 0 rather than back to 30, which is why a valid start is set first.
             form.start->setTime(at(30));
             form.start->setTime(at(60));
         },
         [](const VideoOptionForm& form, const MediaData& video) {
             EXPECT_EQ(form.start->time(), at(0));
             EXPECT_EQ(form.end->time(), at(50));
             EXPECT_DOUBLE_EQ(video.mfstart, 0.0);
         },
         0, -1},
        {"an end before the start goes to the full length",
         [](MediaData& video) { video.mfstart = 20.0 / 95; },
         [](VideoOptionForm& form) { form.end->setTime(at(10)); },
         [](const VideoOptionForm& form, const MediaData& video) {
             // The end of 10 s lies before the start at 20 s, so the end moves to the full 95 s
             // and the start is left alone.
             EXPECT_EQ(form.start->time(), at(20));
             EXPECT_EQ(form.end->time(), at(95));
             EXPECT_DOUBLE_EQ(video.mfend, 1.0);
         },
         0, -1},
        {"a width past the window's right edge is cut back", [](MediaData&) {},
         [](VideoOptionForm& form) {
             // From x = 10 only 320 - 10 = 310 pixels remain, so the width is cut to 310 and the
             // right margin, 320 - 10 - 310, is 0.
             form.x->setValue(10);
             form.width->setValue(320);
         },
         [](const VideoOptionForm& form, const MediaData& video) {
             EXPECT_EQ(form.width->value(), 310);
             EXPECT_EQ(video.mcutleft, 10);
             EXPECT_EQ(video.mcutright, 0);
         },
         0, -1},
        {"the margins are kept by either Apply, each a preview", [](MediaData&) {},
         [](VideoOptionForm& form) {
             // The bottom margin is what the rectangle leaves over: 160 - 20 - 100 = 40. Position
             // and width across the window are untouched, so the left and right margins stay 0.
             form.y->setValue(20);
             form.height->setValue(100);
             form.applyCut->click();
             form.applyClip->click();
         },
         [](const VideoOptionForm&, const MediaData& video) {
             EXPECT_EQ(video.mcuttop, 20);
             EXPECT_EQ(video.mcutdown, 40);
             EXPECT_EQ(video.mcutleft, 0);
             EXPECT_EQ(video.mcutright, 0);
         },
         2, -1},
        {"stored margins show as a rectangle in the window",
         [](MediaData& video) {
             // The width shown is 320 - 30 - 40 = 250. The height would be 160 - 5 - 400, which is
             // negative, so it shows as 0.
             video.mcutleft = 30;
             video.mcutright = 40;
             video.mcuttop = 5;
             video.mcutdown = 400; // more than the window: clamped
         },
         [](VideoOptionForm&) {},
         [](const VideoOptionForm& form, const MediaData& video) {
             EXPECT_EQ(form.x->value(), 30);
             EXPECT_EQ(form.width->value(), 250);
             EXPECT_EQ(form.y->value(), 5);
             EXPECT_EQ(form.height->value(), 0);
             EXPECT_EQ(video.mcutdown, 400); // loading alone stores nothing
         },
         0, -1},
        {"an unknown rotation selects nothing; a chosen one is a preview",
         [](MediaData& video) { video.RotateVal = 45; },
         [](VideoOptionForm& form) {
             // 45 matches no item of the list. Choosing index 3 then stores 3 * 90 = 270 and asks
             // for one preview.
             EXPECT_EQ(form.rotate->currentIndex(), -1);
             form.chooseRotation(3);
         },
         [](const VideoOptionForm&, const MediaData& video) { EXPECT_EQ(video.RotateVal, 270); }, 1, -1},
        {"a known rotation is selected", [](MediaData& video) { video.RotateVal = 180; }, [](VideoOptionForm&) {},
         [](const VideoOptionForm& form, const MediaData&) { EXPECT_EQ(form.rotate->currentIndex(), 2); }, 0, -1},
        {"ticking the player box chooses the other player", [](MediaData&) {},
         [](VideoOptionForm& form) { form.player->setChecked(true); },
         [](const VideoOptionForm&, const MediaData& video) { EXPECT_FALSE(video.builtInPlayer); }, 0, 2},
        {"under a second the fractions keep their values",
         [](MediaData& video) {
             // 600 ms is no whole second, so the total and both ends show 0 and edits have no room
             // to move. Computing fractions from such times would lose 0.25 and 0.75, so the
             // stored values have to stay, even through Apply.
             video.DelayTime = 600;
             video.mfstart = 0.25;
             video.mfend = 0.75;
         },
         [](VideoOptionForm& form) {
             form.start->setTime(at(5));
             form.end->setTime(at(3));
             form.applyCut->click();
         },
         [](const VideoOptionForm& form, const MediaData& video) {
             EXPECT_EQ(form.total->time(), at(0));
             EXPECT_EQ(form.start->time(), at(0));
             EXPECT_EQ(form.end->time(), at(0));
             EXPECT_DOUBLE_EQ(video.mfstart, 0.25);
             EXPECT_DOUBLE_EQ(video.mfend, 0.75);
         },
         1, -1},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        MediaData stored;
        stored.DelayTime = 95000;
        stored.NeedsExcerpt = true;
        stored.NeedsAeraCrop = true;
        c.store(stored);
        // A new dialog for each case keeps one case's edits and corrections out of the next.
        VideoOptionDialog dialog;
        VideoOptionForm form(dialog);
        // The size comes before the record, so the margins have a window to be measured against
        // when they are turned into a rectangle.
        dialog.setWindowSize(320, 160);
        dialog.setVideoData(&stored);
        // The spies are made after loading, so the expected counts cover only what act triggers.
        QSignalSpy previews(&dialog, &VideoOptionDialog::signalStartPlayVideo);
        QSignalSpy playerChanges(&dialog, &VideoOptionDialog::signalChangePlayer);

        c.act(form);

        ASSERT_NE(dialog.videoData(), nullptr);
        const MediaData& video = *dialog.videoData();
        c.expect(form, video);
        EXPECT_EQ(previews.count(), c.previews);
        // A fatal check, because first() below needs a recorded signal to read.
        ASSERT_EQ(playerChanges.count(), c.playerChange < 0 ? 0 : 1);
        if (c.playerChange >= 0) {
            // The number carried has the values of Qt::CheckState: 2 for a ticked box, 0 for an
            // unticked one.
            EXPECT_EQ(playerChanges.first().first().toInt(), c.playerChange);
        }
        // Catches a division by a zero length, which would leave infinity or NaN in the record.
        EXPECT_TRUE(std::isfinite(video.mfstart) && std::isfinite(video.mfend));
        // No case sets itemtype, so this value has to hold whatever was edited.
        EXPECT_EQ(video.itemtype, 21);
    }
}

// A length not yet measured: nothing to divide by, and every value stays as stored.
TEST_F(VideoOptionDialogTest, AnUnmeasuredClipKeepsItsFractionsThroughEveryEdit)
{
    MediaData stored;
    stored.mfstart = 0.1;
    stored.mfend = 0.9;
    VideoOptionDialog dialog;
    VideoOptionForm form(dialog);
    dialog.setWindowSize(320, 160);
    dialog.setVideoData(&stored);
    form.start->setTime(at(1));
    form.end->setTime(at(1));
    form.applyClip->click();
    // Rotation does not depend on the length, so it is still stored: index 1 gives 90 degrees.
    form.chooseRotation(1);
    EXPECT_DOUBLE_EQ(dialog.videoData()->mfstart, 0.1);
    EXPECT_DOUBLE_EQ(dialog.videoData()->mfend, 0.9);
    EXPECT_EQ(dialog.videoData()->RotateVal, 90);
}

// Before any video is loaded the controls still correct themselves, but nothing is
// stored or asked for. A later load replaces the whole working record.
TEST_F(VideoOptionDialogTest, WithoutAVideoNothingIsStoredAndEachLoadReplacesTheOptions)
{
    VideoOptionDialog dialog;
    VideoOptionForm form(dialog);
    QSignalSpy previews(&dialog, &VideoOptionDialog::signalStartPlayVideo);
    QSignalSpy playerChanges(&dialog, &VideoOptionDialog::signalChangePlayer);
    form.chooseRotation(1);
    form.player->setChecked(true);
    form.applyClip->click();
    dialog.setVideoData(nullptr);
    EXPECT_EQ(dialog.videoData(), nullptr);
    EXPECT_EQ(previews.count(), 0);
    EXPECT_EQ(playerChanges.count(), 0);
    // Each item carries its angle as data, in steps of 90 degrees from 0, so the index and the
    // stored angle can be worked out from one another.
    for (int i = 0; i < form.rotate->count(); ++i)
        EXPECT_EQ(form.rotate->itemData(i).toInt(), i * 90);

    MediaData first;
    first.DelayTime = 95000;
    first.builtInPlayer = false;
    first.RotateVal = 90;
    dialog.setWindowSize(320, 160);
    dialog.setVideoData(&first);
    // The player box is ticked when builtInPlayer is false, so unticking it here is a real change.
    // The count of one also shows that loading the record sent no signal of its own.
    form.player->setChecked(false);
    ASSERT_EQ(playerChanges.count(), 1);
    EXPECT_EQ(playerChanges.first().first().toInt(), 0);
    EXPECT_TRUE(dialog.videoData()->builtInPlayer);

    MediaData second;
    second.DelayTime = 10000;
    second.mcutleft = 7;
    dialog.setWindowSize(100, 50);
    dialog.setVideoData(&second);
    const MediaData& video = *dialog.videoData();
    // The second record has no rotation, so the 90 of the first must not linger in the dialog.
    EXPECT_EQ(video.RotateVal, 0);
    EXPECT_EQ(video.DelayTime, 10000);
    EXPECT_EQ(video.mcutleft, 7);
    EXPECT_EQ(form.x->maximum(), 100);
    EXPECT_EQ(form.height->maximum(), 50);
    // The limits follow the new window, and the width is 100 - 7 = 93 with no right margin.
    EXPECT_EQ(form.width->value(), 93);
    EXPECT_EQ(form.total->time(), at(10));
    EXPECT_EQ(previews.count(), 0);
    // Its own size, larger only where the texts need it, and not resizable.
    EXPECT_EQ(dialog.size(), QSize(423, 243).expandedTo(dialog.minimumSizeHint()));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

} // namespace
