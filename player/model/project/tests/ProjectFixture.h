#pragma once

#include "ManualClock.h"
#include "MaterialFactory.h"
#include "MessageEngine.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/Background.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "records/LedSysConfig.h"
#include "records/MaterialBase.h"
#include "system/CommandTimer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The system root and its host: notes the screens that loading hands over.
class ProjectRoot : public ISystemRoot, public UIControlPanel {
public:
    ProjectRoot() { setSystemRoot(this); }
    ~ProjectRoot() override { setSystemRoot(nullptr); }
    UIControlPanel* host() override { return this; }
    LedSysConfig& config() override { return config_; }
    void screenCreated(DisplayDevice* screen) override { screens.push_back(screen); }
    void actEdited(Act*) override {}
    int actPlayStateChanged(Act*, bool) override { return 0; }
    void recordingStopped() override {}
    void runTimedCommand(timingtask_data*) override {}

    std::vector<DisplayDevice*> screens;

private:
    LedSysConfig config_;
};

// The program model as the screen manager holds it: screens and timed commands.
struct Model {
    explicit Model(IMessageEngine& engine) : engine(engine) {}
    ~Model()
    {
        while (DisplayDevice* screen = screens.first()) {
            screen->addRef();
            screens.remove(screen);
            screen->clear();
            screen->release();
        }
    }

    DisplayDevice* addScreen(const std::string& uid)
    {
        auto* screen = new DisplayDevice;
        screen->init(&engine, nullptr);
        screen->data().uid = uid;
        screens.append(screen);
        return screen;
    }

    IMessageEngine& engine;
    ElementManager<DisplayDevice> screens;
    CommandTimer commands{screens};
};

inline std::string numbered(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

// Every kind the factory makes so far, each with a record set apart from its defaults.
inline int addEveryKind(ActContent& window, const std::string& prefix)
{
    int made = 0;
    for (unsigned type = 0; type <= 64; ++type) {
        Material* material = createMaterial(type);
        if (!material)
            continue;
        MaterialBase& base = material->data();
        base.itemtype = static_cast<int>(type);
        base.uid = prefix + "-m" + std::to_string(type);
        base.name = "素材 " + std::to_string(type);
        base.MidAnimationTime = 4000 + static_cast<int>(type);
        base.EnterAnimationType = 3;
        window.addMaterial(material);
        ++made;
    }
    return made;
}

class ProjectFixture : public ::testing::Test {
protected:
    ProjectFixture() : engine(clock) { engine.init(0); }
    ~ProjectFixture() override { engine.shutdown(); }

    QString path(const QString& name) const { return dir.path() + "/" + name; }

    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeBytes(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    ProjectRoot root;
    QTemporaryDir dir;
    ManualClock clock{2'200'000'000}; // 2039
    MessageEngine engine;
};
