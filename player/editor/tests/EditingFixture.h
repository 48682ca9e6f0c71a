#pragma once

#include "PaneFixture.h"
#include "ProjectState.h"
#include "runtime/ElementWalk.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <string>
#include <vector>

// The texts of a menu's entries, separators left out.
inline QStringList menuEntries(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// One screen "LED" with a 1024 x 512 view, current in the main window, and an open
// project that counts as saved.
class EditingFixture : public PaneFixture {
protected:
    EditingFixture()
    {
        led = addScreen("led-uid", "LED", 1);
        view(0)->resize(1024, 512);
        project.setSaved(true);
        mainWindow->setProjectState(&project);
    }

    ~EditingFixture() override { mainWindow->setProjectState(nullptr); }

    // Makes the screen current and builds its tree.
    void choose() { mainWindow->selectScreenByIndex(0); }

    QMenu* menu(const char* name) const { return pane->findChild<QMenu*>(QLatin1String(name)); }

    // The entry of that source text, in the language the player runs in; the act
    // menu's "paste" reads "Paste" once a language change renamed it.
    void trigger(const char* menuName, const QString& text) const
    {
        const QString shown = controlEditWidget::tr(text.toUtf8().constData());
        for (QAction* action : menu(menuName)->actions()) {
            if (action->text().compare(shown, Qt::CaseInsensitive) == 0)
                return action->trigger();
        }
        ADD_FAILURE() << "no entry " << text.toStdString() << " in " << menuName;
    }

    // Selects the nodes of these uids in this order and makes the last one current.
    void select(const std::vector<QString>& uids) const
    {
        tree()->clearSelection();
        for (const QString& uid : uids) {
            QTreeWidgetItem* item = node(uid);
            ASSERT_NE(item, nullptr) << uid.toStdString();
            item->setSelected(true);
        }
        tree()->setCurrentItem(node(uids.back()), 0, QItemSelectionModel::NoUpdate);
    }

    QString currentUid() const
    {
        QTreeWidgetItem* item = tree()->currentItem();
        return item ? item->data(0, Qt::UserRole).toString() : QString();
    }

    std::vector<std::string> actUids() const
    {
        std::vector<std::string> uids;
        for (Act* act : childrenOf(*led))
            uids.push_back(act->data().uid);
        return uids;
    }

    static std::vector<std::string> windowUids(Act& act)
    {
        std::vector<std::string> uids;
        for (ActContent* window : childrenOf(act))
            uids.push_back(window->data().uid);
        return uids;
    }

    static std::vector<int> levels(Act& act)
    {
        std::vector<int> values;
        for (ActContent* window : childrenOf(act))
            values.push_back(window->data().Level);
        return values;
    }

    DisplayDevice* led = nullptr;
    ProjectState project;
};
