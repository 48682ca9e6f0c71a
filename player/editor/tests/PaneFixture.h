#pragma once

#include "DisplayScreenWidget.h"
#include "ManualClock.h"
#include "MaterialFactory.h"
#include "MessageEngine.h"
#include "RecordingHost.h"
#include "controlEditWidget.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"
#include "records/MaterialBase.h"
#include "system/DisplayDeviceManager.h"
#include "topMainWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The main window with a program model of its own for each test: screens made in
// the model, one view per screen in the main window's view list.
class PaneFixture : public ::testing::Test {
protected:
    PaneFixture() : engine(clock)
    {
        // The editor's tests read its texts in their source language: the main
        // window's translators (Chinese from its start) are taken out.
        for (QTranslator* translator : mainWindow->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        manager.init(nullptr, &engine);
        mainWindow->attachLedSystem(&manager);
    }

    ~PaneFixture() override
    {
        pane->clearAttributePanels();
        mainWindow->screenWidgetList()->clear();
        mainWindow->selectScreenAndWindow(nullptr, -1, false);
        mainWindow->attachLedSystem(nullptr);
    }

    DisplayDevice* addScreen(const std::string& uid, const std::string& name, int screenId)
    {
        DisplayDevice* screen = manager.createDisplayDevice(nullptr);
        screen->data().uid = uid;
        screen->data().name = name;
        screen->data().screenId = screenId;
        auto view = std::make_unique<DisplayScreenWidget>(host);
        view->setScreenId(QString::fromStdString(uid));
        mainWindow->screenWidgetList()->append(view.get());
        views.push_back(std::move(view));
        return screen;
    }

    static Act* addAct(DisplayDevice& screen, bool global, const std::string& uid, const std::string& name)
    {
        Act* act = screen.createAct(global);
        act->data().uid = uid;
        act->data().name = name;
        act->data().type = global ? 5 : 4;
        return act;
    }

    static ActContent* addWindow(Act& act, const std::string& uid, const std::string& name, int type)
    {
        ActContent* window = act.createActContent();
        window->data().uid = uid;
        window->data().name = name;
        window->data().type = type;
        window->data().bGlobal = act.data().bGlobal;
        return window;
    }

    // A new material of this kind at the end of window.
    static Material* addMaterial(ActContent& window, int kind)
    {
        Material* material = createMaterial(kind);
        material->data().itemtype = kind;
        window.addMaterial(material);
        return material;
    }

    DisplayScreenWidget* view(int index) const { return views[index].get(); }
    QTreeWidget* tree() const { return pane->findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }
    QComboBox* combo() const { return pane->findChild<QComboBox*>(QStringLiteral("ledSelectComboBox")); }

    // The node whose column-0 user-role value is this uid; null when none.
    QTreeWidgetItem* node(const QString& uid) const
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == uid)
                return *it;
        }
        return nullptr;
    }

    ManualClock clock{2'200'000'000};
    MessageEngine engine;
    DisplayDeviceManager manager;
    RecordingHost host;
    topMainWidget* mainWindow = topMainWidget::instance();
    controlEditWidget* pane = mainWindow->editWidget();
    std::vector<std::unique_ptr<DisplayScreenWidget>> views;
};

// Screen "LED" (id 1): a top act with two windows, a named act without windows,
// and an unnamed act whose windows are one named, one unnamed and one without uid.
class ProgramFixture : public PaneFixture {
protected:
    ProgramFixture()
    {
        led = addScreen("led-uid", "LED", 1);
        top = addAct(*led, true, "top", "Top");
        banner = addWindow(*top, "tw1", "Banner", 8);
        ticker = addWindow(*top, "tw2", "Ticker", 37);
        evening = addAct(*led, false, "a1", "Evening");
        unnamed = addAct(*led, false, "a2", "");
        clockWindow = addWindow(*unnamed, "w1", "Clock", 7);
        clockWindow->data().width = 320;
        clockWindow->data().height = 96;
        plainWindow = addWindow(*unnamed, "w2", "", 34);
        hiddenWindow = addWindow(*unnamed, "", "NoUid", 35);
        mainWindow->selectScreenByIndex(0);
    }

    DisplayDevice* led;
    Act* top;
    ActContent* banner;
    ActContent* ticker;
    Act* evening;
    Act* unnamed;
    ActContent* clockWindow;
    ActContent* plainWindow;
    ActContent* hiddenWindow;
};
