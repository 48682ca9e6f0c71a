/*
 * Checks the video page of the attribute editor: seeking, progress display, volume and sound, and
 * the labels after a change of language. The tests move the page's controls or emit the editor's
 * progress signal, then compare the widgets with the MediaData record. Seeks go to a callback that
 * only notes them in jumps, so no player is needed.
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "SelectedRow.h"
#include "MaterialFactory.h"
#include "PaneFixture.h"
#include "records/MediaData.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// A window with two videos, the first one current in a loaded editor whose jumps go to a fake player.
class VideoSettingsTest : public PaneFixture {
protected:
    VideoSettingsTest()
    {
        Act* act = addAct(*addScreen("s", "LED", 1), false, "a", "Act");
        window = addWindow(*act, "w", "W", 7);
        // The loop variable is a reference to the pointer, so each new material is stored in the
        // videos array itself.
        for (Material*& video : videos) {
            video = createMaterial(21);
            window->addMaterial(video);
        }
        // One minute in milliseconds, set before the editor loads the window. The progress values
        // below are shares of it.
        record().DelayTime = 60000;
        editor.setActContent(window);
        selectMaterialTableRow(editor);
        editor.initEffectLists(21);
        editor.setCurrentMaterial(&record());
        editor.setVideoSeek([this](Material* video, float fraction) { jumps.push_back({video, fraction}); });
    }

    MediaData& record() { return static_cast<MediaData&>(videos[0]->data()); }
    template <typename T>
    T* child(const char* name)
    {
        T* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    FakeRendererProbe probe;
    // Declared after the probe it is given, so it is built later and destroyed earlier than the
    // probe.
    CommonDlgAttrWidget editor{nullptr, probe};
    ActContent* window = nullptr;
    Material* videos[2] = {};
    std::vector<std::pair<Material*, float>> jumps;
};

TEST_F(VideoSettingsTest, ReleasingTheProgressSliderJumpsOnceToItsShare)
{
    auto* slider = child<QSlider>("slider_videoProcess");
    slider->setSliderDown(true);
    slider->setValue(30);
    slider->setValue(50);
    EXPECT_TRUE(jumps.empty()) << "dragging alone does not jump";
    slider->setSliderDown(false);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].first, videos[0]);
    // The slider was released at 50, which reaches the callback as the fraction 0.5; the value 30
    // passed on the way is not reported.
    EXPECT_FLOAT_EQ(jumps[0].second, 0.5f);

    // A value set by the progress display is no jump.
    slider->setValue(70);
    EXPECT_EQ(jumps.size(), 1u);
}

TEST_F(VideoSettingsTest, ProgressShowsOnlyForTheCurrentVideoWhileTheSliderIsFree)
{
    editor.slotUpdateCurrentVideoTime();
    // The box counts tenths of a second: 60000 ms / 100 = 600.
    EXPECT_EQ(child<QSpinBox>("spinBox_remain")->value(), 600);
    EXPECT_EQ(child<QTimeEdit>("timeEdit_duration")->time(), QTime(0, 1, 0));

    auto* slider = child<QSlider>("slider_videoProcess");
    emit editor.signalUpdateVideoProcess(30000, videos[0]);
    // 30000 of 60000 ms is half, so the slider stands at 50.
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(child<QTimeEdit>("timeEdit_curTime")->time(), QTime(0, 0, 30));

    emit editor.signalUpdateVideoProcess(45000, videos[1]);
    EXPECT_EQ(slider->value(), 50) << "another video's progress";
    slider->setSliderDown(true);
    emit editor.signalUpdateVideoProcess(45000, videos[0]);
    EXPECT_EQ(slider->value(), 50) << "the held slider";
    slider->setSliderDown(false);
    // Letting go of the slider is itself a jump, so the list is emptied before checking that
    // progress alone adds none.
    jumps.clear();
    emit editor.signalUpdateVideoProcess(45000, videos[0]);
    EXPECT_EQ(slider->value(), 75);
    EXPECT_TRUE(jumps.empty());
}

TEST_F(VideoSettingsTest, VolumeAndSoundAreStoredAndMarkTheProjectChanged)
{
    QSignalSpy changed(&editor, SIGNAL(changeSaveFlag()));
    child<QSlider>("slider_volume")->setValue(35);
    EXPECT_EQ(record().Volume, 35);
    EXPECT_EQ(child<QLabel>("label_volume")->text(), QStringLiteral("35"));

    auto* sound = child<QCheckBox>("checkBox_mute");
    sound->setChecked(false);
    // The box works opposite to its object name: checked means that sound is on, so clearing it
    // sets IsMuted and disables the volume slider.
    EXPECT_TRUE(record().IsMuted);
    EXPECT_FALSE(child<QSlider>("slider_volume")->isEnabled());
    sound->setChecked(true);
    EXPECT_FALSE(record().IsMuted);
    EXPECT_TRUE(child<QSlider>("slider_volume")->isEnabled());
    // One signal for the volume and one for each of the two sound changes.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(static_cast<MediaData&>(videos[1]->data()).Volume, 100) << "the other video keeps its own";
}

// A switch of language leaves the window's transparency and the video's volume
// showing what their sliders hold, in either language.
TEST_F(VideoSettingsTest, ALanguageSwitchShowsTheTransparencyAndVolumeOfTheSliders)
{
    child<QSlider>("transparentSlider")->setValue(64);
    child<QSlider>("slider_volume")->setValue(35);
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(":/qm_page/orvexa_zh.qm")));
    // The second round removes the translator again, so the labels are checked on the way into the
    // other language and on the way back.
    for (const bool inChinese : {true, false}) {
        SCOPED_TRACE(inChinese ? "Chinese" : "English");
        if (inChinese)
            QCoreApplication::installTranslator(&chinese);
        else
            QCoreApplication::removeTranslator(&chinese);
        // Only this editor hears of the change: the other widgets of the run keep their language.
        QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
        // sendEvent delivers the change before it returns, so the labels can be read right after
        // it.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&editor, &change);
        EXPECT_EQ(child<QLabel>("label_transparency")->text(), QStringLiteral("25%"));
        EXPECT_EQ(child<QLabel>("label_volume")->text(), QStringLiteral("35"));
    }
}

} // namespace
