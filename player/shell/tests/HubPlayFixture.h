/*
 * Sets up a main window that can really play while its surroundings are replaced: one object
 * stands in for five parts of the player and notes their calls, screens draw into recording sinks,
 * and a socket plays the configuration program. A test adds screens, then acts, then drives the
 * hub, and reads back statuses, noted calls and records. Hub, engine and timers share one manual
 * clock, so a test decides when play time passes. The records arrive as one stream and have to be
 * read in the order they were sent.
 */
#pragma once

#include "BackupServer.h"
#include "ClockTimer.h"
#include "DisplayScreenWidget.h"
#include "DriveWatch.h"
#include "Externaldisk.h"
#include "FixedDisplayList.h"
#include "GlobalPlayerWidget.h"
#include "HubFixture.h"
#include "IAssistantScreens.h"
#include "IBackgroundMusic.h"
#include "IEditorCommands.h"
#include "IP7Bar.h"
#include "IPlayBar.h"
#include "IRecordWindow.h"
#include "LinkRecords.h"
#include "PlayerBkPro.h"
#include "RecordMediaWidget.h"
#include "RecordingHost.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"
#include "controlEditWidget.h"
#include "menuWidget.h"
#include "playback/tests/PlaybackFixture.h"
#include "system/DisplayDeviceManager.h"
#include "topMainWidget.h"
#include <QAction>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

// The parts of the player that play control drives, faked: notes every call.
struct FakeParts : IBackgroundMusic, IPlayBar, IP7Bar, IRecordWindow, IAssistantScreens {
    // Leaves neither a playing nor a paused track, but keeps musicList, so a test can still see
    // which list was set last.
    void stop() override
    {
        calls << QStringLiteral("stop");
        trackPlays = false;
        trackPaused = false;
    }
    void closeAuxDevice() override { calls << QStringLiteral("closeAuxDevice"); }
    void setMusicList(const QStringList& files) override
    {
        // One call makes one entry: a.mp3 and b.mp3 are noted as "setMusicList a.mp3,b.mp3".
        calls << QStringLiteral("setMusicList ") + files.join(QLatin1Char(','));
        musicList = files;
    }
    int play(const QString& file, int volume) override
    {
        calls << QStringLiteral("play %1 %2").arg(file).arg(volume);
        trackPlays = true;
        trackPaused = false;
        return 0;
    }
    bool isPlaying() const override { return trackPlays; }
    bool isPaused() const override { return trackPaused; }
    void togglePause() override
    {
        calls << QStringLiteral("togglePause");
        // Flips whether or not a track plays, so a toggle too many shows up both here and in the
        // noted calls.
        trackPaused = !trackPaused;
    }
    void beginRecord(bool on) override { calls << QStringLiteral("beginRecord %1").arg(on); }
    void setPlayState(int state) override { calls << QStringLiteral("setPlayState %1").arg(state); }
    void setScreenButtonText(bool hideText) override { calls << QStringLiteral("setScreenButtonText %1").arg(hideText); }
    // The one flag records drives this and recordsOnPlay, so the two answers cannot contradict
    // each other.
    int recordType() const override { return records ? 2 : 0; }
    bool recordsOnPlay() const override { return records; }
    void loadAssistants() override { calls << QStringLiteral("loadAssistants"); }
    void moveAssistants(int x, int y) override { calls << QStringLiteral("moveAssistants %1 %2").arg(x).arg(y); }
    void showAssistants() override { calls << QStringLiteral("showAssistants"); }
    void updateAssistants() override { calls << QStringLiteral("updateAssistants"); }
    void setAssistantsVisible(bool visible) override { calls << QStringLiteral("setAssistantsVisible %1").arg(visible); }
    void release() override { calls << QStringLiteral("release"); }

    // One list for all five interfaces, so the order of calls between different parts can be
    // compared too.
    QStringList calls;
    QStringList musicList;
    bool trackPlays = false;
    bool trackPaused = false;
    bool records = false;
};

// A main window with screens of the program model on a manual engine, one view
// per screen in an output window, the later parts faked, and a configuration
// program (this test) connected to the real local server.
class HubPlayTest : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        // A failed ASSERT in the base only returns from the base's SetUp; without this check the
        // lines below would go on with a hub that may not be there.
        if (HasFatalFailure())
            return;
        hub->setClock(clock);
        hub->setMusicPlayer(&parts);
        hub->setPlayBar(&parts);
        hub->setP7Bar(&parts);
        hub->setRecordWindow(&parts);
        hub->setAssistantScreens(&parts);
        hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}});
        // Shown, as the player shows it at start.
        output.show();
        engine.init(0);
        manager.init(hub, &engine);
        manager.setOutputParent(&outputSink_);
        // Frame blocks are machine-wide: a name of this test's own.
        static int blocks = 0;
        // The process id keeps test programs running side by side apart, the counter the tests of
        // one process: 4711 gives HubPlay4711_0, then HubPlay4711_1.
        blockName = QStringLiteral("HubPlay%1_%2").arg(QCoreApplication::applicationPid()).arg(blocks++);
        manager.setOutputBlockName(blockName);
        QObject::connect(hub, &topMainWidget::playStatusChanged, [this](PlayStatus status) { statuses << status; });

        connectRunningConfigurator(configurator);
    }

    void TearDown() override
    {
        HubFixture::TearDown();
        manager.clear();
        // Runs what is still queued on the engine while the sinks and the manager, members of the
        // fixture, still exist.
        engine.runPending();
    }

    // Screens of 200 x 100, their views side by side; the first is current.
    void addScreens(int count)
    {
        for (int n = 0; n < count; ++n) {
            auto* view = new DisplayScreenWidget(screenHost_, &output);
            // Views stand at x 10, 210, 410 and so on; playMode() relies on the first one's place.
            view->setGeometry(10 + 200 * n, 20, 200, 100);
            hub->screenWidgetList()->append(view);
            // The screen keeps a bare pointer to its sink. Holding the sinks by unique_ptr keeps
            // their addresses when the vector grows.
            sinks_.push_back(std::make_unique<RecordingSink>(200, 100));
            DisplayDevice* screen = manager.createDisplayDevice(nullptr);
            screen->data().screenWidth = 200;
            screen->data().screenHeight = 100;
            screen->attachWindow(sinks_.back().get());
            screens.push_back(screen);
        }
        engine.runPending();
        hub->attachLedSystem(&manager);
        hub->selectScreenByIndex(-1);
        hub->selectScreenAndWindow(hub->screenWidgetList()->first(), 0, false);
    }

    // An act of the screen, with a material or empty, and its background music.
    Act* addAct(DisplayDevice* screen, bool content, const QStringList& music = {})
    {
        Act* act = screen->createAct(false);
        // The uid links an act to its node in the program tree, and stopMusic passes over an act
        // without one.
        act->data().uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        act->data().playMode = Act::EndsAfterOnePass;
        for (const QString& file : music)
            act->data().imgList.push_back(file.toStdString());
        if (content) {
            ActContent* window = act->createActContent();
            window->data().width = 200;
            window->data().height = 100;
            // The material lasts 100 s, longer than any test advances the time, so such an act
            // does not end by itself.
            window->addMaterial(new SolidMaterial(kRed, 100000));
        }
        return act;
    }

    QByteArray nextRecord()
    {
        // A socket read may bring part of a record or several at once. What goes beyond 128 bytes
        // stays in received_ for the next call: of 200 bytes, 72 are left. A timeout gives an
        // empty array, which equals no record.
        if (!waitUntil([&] { return (received_ += configurator.readAll()).size() >= 128; }))
            return QByteArray();
        const QByteArray record = received_.left(128);
        received_.remove(0, 128);
        return record;
    }
    // A brightness record after a step shows whether the step sent anything.
    void expectNothingSent(const char* step)
    {
        // Earlier records must have been read before, or the oldest of them is taken here instead
        // of the brightness.
        hub->sendBrightness(7);
        EXPECT_EQ(nextRecord(), LinkRecords::withValue(LinkRecords::kBrightness, 7)) << step;
    }
    void setWorkingMode(char mode)
    {
        QByteArray record = LinkRecords::withValue(LinkRecords::kWorkingModeReply, 0);
        record[1] = mode;
        configurator.write(record);
        configurator.flush();
        // The mode travels through the socket and the event loop, so the test has to wait until
        // the hub has taken it.
        ASSERT_TRUE(waitUntil([&] { return hub->workingMode() == mode; }));
    }
    QByteArray playMode(quint16 mode) const
    {
        // The rectangle is that of the first view addScreens() makes, so this fits programs of one
        // screen.
        return LinkRecords::playModeGeometry(mode, QRect(10, 20, 200, 100));
    }
    int playAreaWidth() const
    {
        return hub->findChild<QWidget*>(QStringLiteral("widget_play"))->maximumWidth();
    }
    static QString standInRecording() { return getDataDirPath() + QStringLiteral("KV_P7.bp"); }

    RecordingHost screenHost_;
    QByteArray received_;
    RecordingSink outputSink_{2000, 100};
    std::vector<std::unique_ptr<RecordingSink>> sinks_;
    // Declared before the engine, which refers to it, and so destroyed after it.
    ManualClock clock;
    MessageEngine engine{clock};
    DisplayDeviceManager manager;
    QWidget output;
    FakeParts parts;
    QLocalSocket configurator;
    QList<int> statuses;
    // Not owned: the pointers dangle once the program is cleared or loaded anew.
    std::vector<DisplayDevice*> screens;
    QString blockName;
};
