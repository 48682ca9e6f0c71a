/*
 * Checks which buttons and captions the play bar shows in each state, what its play button emits
 * and how its texts follow a language change. The bar gets a fake renderer probe and a callback
 * that tells whether anything is playing, so a test plays the main window's part by flipping one
 * flag. Buttons are found by object name and clicked, and the result is read from signals, tool
 * tips and hidden states.
 */
#include "FakeRenderer.h"
#include "P7ControlPlayWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using Names = std::set<std::string>;

class P7ControlPlayWidgetTest : public ::testing::Test {
protected:
    // The callback reads the fixture's flag each time the bar asks, so a test can change the
    // answer after the bar is built. The probe is a member, unlike a local, so its count of living
    // renderers can be read afterwards.
    std::unique_ptr<P7ControlPlayWidget> makeBar(int glVersion = 330)
    {
        probe.version = glVersion;
        auto bar = std::make_unique<P7ControlPlayWidget>(nullptr, probe, [this] { return playing; });
        bar->resize(800, 78);
        return bar;
    }

    static Names shown(const P7ControlPlayWidget& bar)
    {
        Names names;
        for (const QList<QWidget*>* list : {&bar.buttons(), &bar.labels()}) {
            for (const QWidget* widget : *list) {
                // Asks isHidden rather than isVisible: the bar itself is mostly not shown, and
                // then no child would count as visible.
                if (!widget->isHidden())
                    names.insert(widget->objectName().toStdString());
            }
        }
        return names;
    }

    static QToolButton* playButton(const P7ControlPlayWidget& bar)
    {
        return bar.findChild<QToolButton*>(QStringLiteral("pBtn_play"));
    }

    // Sends the event straight to the bar with no translator installed, so the texts are set anew
    // but stay in the source language.
    static void changeLanguage(QWidget& bar)
    {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&bar, &change);
    }

    // For a look at the faces.
    static void screenshot(QWidget& bar, const QString& name)
    {
        const QPixmap picture = bar.grab();
        EXPECT_FALSE(picture.isNull());
        picture.save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    FakeRendererProbe probe;
    bool playing = false;
};

const Names kStoppedFace = {
    "pBtn_newProject", "pBtn_save",  "pBtn_newSimpleTxtArea", "pBtn_newColorTxtArea", "pBtn_newArea",
    "pBtn_previous",   "pBtn_play",  "pBtn_stop",             "pBtn_next",            "pBtn_screenDisplay",
    "label_newProject", "label_save", "label_textDlg",        "label_colorDlg",       "label_commonDlg",
    "label_previous",  "label_play", "label_stop",            "label_next",           "label_show",
};
// Apart from the two added buttons this face keeps only playback and screen display, and it has no
// captions.
const Names kPlayingFace = {
    "pBtn_previous", "pBtn_play", "pBtn_stop", "pBtn_next", "pBtn_screenDisplay", "pBtn_insertMedia", "pBtn_min",
};

TEST_F(P7ControlPlayWidgetTest, EachFaceShowsItsButtonsAndCaptions)
{
    const auto bar = makeBar();
    // Before any state is set the widgets of both faces show together, including the two captions
    // that neither face has.
    Names atConstruction = kStoppedFace;
    atConstruction.insert({"pBtn_insertMedia", "label_insertMedia", "pBtn_min", "label_min"});
    EXPECT_EQ(shown(*bar), atConstruction) << "until the main window sets a face";

    struct Case {
        int state;
        Names face;
        const char* picture;
    };
    // Playing comes first, so the stopped face must bring back what the playing one has hidden.
    const Case faces[] = {{1, kPlayingFace, "p7_bar_playing"}, {0, kStoppedFace, "p7_bar_stopped"}};
        for (const Case& c : faces) {
        SCOPED_TRACE(c.state);
        bar->setPlayState(c.state);
        EXPECT_EQ(shown(*bar), c.face);
        EXPECT_EQ(bar->isIdle(), c.state == 0);
        EXPECT_EQ(bar->screensRunning(), c.state == 1);
        EXPECT_EQ(bar->findChild<QWidget*>(QStringLiteral("line_project"))->isHidden(), c.state == 1);
        bar->show();
        screenshot(*bar, QLatin1String(c.picture));
        bar->hide();
    }
    Names before = shown(*bar);
    bar->setPlayState(7);
    EXPECT_EQ(shown(*bar), before) << "any other state only repaints";
}

TEST_F(P7ControlPlayWidgetTest, BelowVersion120TheColourTextButtonNeverShows)
{
    for (int version : {119, 0}) {
        SCOPED_TRACE(version);
        const auto bar = makeBar(version);
        // Returning to 0 matters, because the stopped face normally shows this button again.
        for (int state : {0, 1, 0}) {
            bar->setPlayState(state);
            const Names names = shown(*bar);
            EXPECT_EQ(names.count("pBtn_newColorTxtArea") + names.count("label_colorDlg"), 0u);
        }
        // Checked while the bar still exists: the renderer is needed only to learn the version.
        EXPECT_EQ(probe.alive, 0) << "the renderer object is given back";
    }
    const auto capable = makeBar(120);
    EXPECT_EQ(shown(*capable).count("pBtn_newColorTxtArea"), 1u);
}

TEST_F(P7ControlPlayWidgetTest, PlayWithNothingToPlayStaysIdle)
{
    const auto bar = makeBar();
    QSignalSpy play(bar.get(), &P7ControlPlayWidget::signalAllScreenPlay);
    playButton(*bar)->click();
    // The request is sent even so, but the flag stays false, so the button must not turn to pause.
    EXPECT_EQ(play.size(), 1);
    EXPECT_TRUE(bar->isIdle());
    EXPECT_EQ(playButton(*bar)->toolTip(), QStringLiteral("Play"));
}

TEST_F(P7ControlPlayWidgetTest, PlayPauseContinueAndStopTurnThePlayButton)
{
    const auto bar = makeBar();
    QStringList emitted;
    QObject::connect(bar.get(), &P7ControlPlayWidget::signalAllScreenPlay, [&] {
        emitted << QStringLiteral("play");
        // Does what the main window would do on the signal. The bar has to emit first and ask the
        // callback afterwards, or this press would look like one with nothing to play.
        playing = true;
    });
    QObject::connect(bar.get(), &P7ControlPlayWidget::signalAllScreenPause, [&] { emitted << QStringLiteral("pause"); });
    QObject::connect(bar.get(), &P7ControlPlayWidget::signalAllScreenContinue,
                     [&] { emitted << QStringLiteral("continue"); });
    QObject::connect(bar.get(), &P7ControlPlayWidget::signalAllScreenStop, [&] { emitted << QStringLiteral("stop"); });

    QStringList toolTips;
    // The tip names the next action: the first press plays and offers Pause, the second pauses and
    // offers Continue, the third continues and offers Pause again.
    for (int press = 0; press < 3; ++press) {
        playButton(*bar)->click();
        toolTips << playButton(*bar)->toolTip();
    }
    EXPECT_EQ(toolTips, (QStringList{"Pause", "Continue", "Pause"}));

    // The stop button turns back to play even when the main window goes on playing.
    bar->findChild<QToolButton*>(QStringLiteral("pBtn_stop"))->click();
    EXPECT_EQ(playButton(*bar)->toolTip(), QStringLiteral("Play"));
    EXPECT_TRUE(bar->isIdle());
    EXPECT_EQ(emitted, (QStringList{"play", "pause", "continue", "stop"}));
}

TEST_F(P7ControlPlayWidgetTest, AfterALanguageChangeThePlayButtonReadsPauseInEveryFace)
{
    const auto bar = makeBar();
    const auto pauseAfterChange = [&] {
        changeLanguage(*bar);
        return playButton(*bar)->toolTip() == QLatin1String("Pause");
    };
    EXPECT_TRUE(pauseAfterChange()) << "stopped";
    playing = true;
    // With the flag set the first press plays and the second pauses; the assertion below makes
    // sure that the paused state was reached.
    playButton(*bar)->click();
    playButton(*bar)->click();
    ASSERT_FALSE(bar->screensRunning());
    EXPECT_TRUE(pauseAfterChange()) << "paused";
    bar->setPlayState(1);
    EXPECT_TRUE(pauseAfterChange()) << "playing";
}

TEST_F(P7ControlPlayWidgetTest, TheShowHideCaptionKeepsItsStateThroughALanguageChange)
{
    const auto bar = makeBar();
    auto* caption = bar->findChild<QLabel*>(QStringLiteral("label_show"));
    for (bool hideText : {false, true}) {
        // The caption is set before the change, so the renewed text has to come from the
        // remembered state and not from a default.
        bar->setScreenButtonText(hideText);
        changeLanguage(*bar);
        EXPECT_EQ(caption->text(), hideText ? QStringLiteral("HideScreen") : QStringLiteral("ShowScreen"));
    }
}

TEST_F(P7ControlPlayWidgetTest, TheShowCaptionAndTheInsertMenu)
{
    const auto bar = makeBar();
    auto* caption = bar->findChild<QLabel*>(QStringLiteral("label_show"));
    EXPECT_EQ(caption->text(), QStringLiteral("HideScreen"));
    bar->setScreenButtonText(false);
    EXPECT_EQ(caption->text(), QStringLiteral("ShowScreen"));

    QStringList texts;
    for (QAction* action : bar->insertMenu()->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Insert Notify", "Insert PPT", "Insert Sport Score", "Insert File"}));
    QSignalSpy score(bar.get(), &P7ControlPlayWidget::signalInsertScore);
    // Position 2 is "Insert Sport Score" in the list checked above; a reordered menu would trigger
    // another signal here.
    bar->insertMenu()->actions()[2]->trigger();
    EXPECT_EQ(score.size(), 1);
}

} // namespace
