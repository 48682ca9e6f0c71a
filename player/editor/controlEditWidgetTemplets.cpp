// Program templates: the current program or the top program written as a template
// copy of itself, and the first template programs of a screen started.
#include "controlEditWidget.h"

#include "TempletList.h"
#include "TempletWinList.h"
#include "archive/DataFolder.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "runtime/ElementWalk.h"
#include "runtime/GenerateUid.h"
#include "topMainWidget.h"

#include <QDir>

#include <utility>
#include <vector>

namespace {

// The names and uids of a program's windows, to give them back exactly after the save.
std::vector<std::pair<ActContent*, std::pair<std::string, std::string>>> windowIdentities(Act& act)
{
    std::vector<std::pair<ActContent*, std::pair<std::string, std::string>>> identities;
    for (ActContent* window : childrenOf(act))
        identities.push_back({window, {window->data().name, window->data().uid}});
    return identities;
}

} // namespace

void controlEditWidget::saveAsTemplet()
{
    saveActAsTemplet(m_currentAct, false);
}

void controlEditWidget::saveAsTopTemplet()
{
    saveActAsTemplet(m_currentTopAct, true);
}

// Turns the live act into a template for the length of the write and back again, because
// saveTemplet is given a path and a kind but not the act. Name, uid, flag and window identities
// are therefore copied before anything is changed. A null act or a cancelled dialog returns before
// the first change.
void controlEditWidget::saveActAsTemplet(Act* act, bool top)
{
    if (!act)
        return;
    const QString proposed = getTempletDirPath() + (top ? QStringLiteral("unnamed.kvtempl") : QStringLiteral("templets"));
    QString path = m_dialogs->saveFileName(nullptr, tr("Save The template"), proposed, tr("Template file (*.kvtempl)"));
    if (path.isEmpty())
        return;
    path = QDir::toNativeSeparators(path);

    FragmentData& data = act->data();
    const std::string name = data.name;
    const std::string uid = data.uid;
    const bool convert = !data.bTemplet;
    const auto windows = windowIdentities(*act);
    TempletWinList turnOver(tr("TempletActContent").toUtf8().toStdString());
    // An act that is a template already is written under its own name and uid, and its success is
    // reported without a message.
    if (convert) {
        // A top program keeps its own name in the written template; its uid is replaced all the
        // same.
        if (!top)
            data.name = tr("TempletAct").toUtf8().toStdString();
        data.uid = newUid();
        data.bTemplet = true;
        act->forEach(turnOver);
    }
    const bool written = topMainWidget::instance()->saveTemplet(path, top ? topMainWidget::TopActTemplet : topMainWidget::ActTemplet);
    // Undone whether or not the write succeeded, so a failed save also gives the act its own name
    // and uid back.
    if (convert) {
        data.name = name;
        data.uid = uid;
        data.bTemplet = false;
        act->forEach(turnOver);
        // A window whose name or uid was empty gets exactly that back.
        for (const auto& window : windows) {
            window.first->data().name = window.second.first;
            window.first->data().uid = window.second.second;
        }
    }
    if (!written)
        m_dialogs->warning(nullptr, tr("warning"), tr("The template could not be written to %1.").arg(path));
    else if (convert)
        m_dialogs->information(nullptr, tr("Hint"), tr("Templet act saved successful!"));
}

// Chooses by the first entry alone: [global, A, B] makes the global act the top one and A the
// current one, while [A, global] leaves no top act and plays A. An empty list returns false with
// both members untouched.
bool controlEditWidget::playFirstOf(const QList<Act*>& acts)
{
    if (acts.isEmpty())
        return false;
    if (acts.first()->data().bGlobal) {
        m_currentTopAct = acts.first();
        // value() gives null when the global act is the only entry; the loop below then plays that
        // one alone and still returns true.
        m_currentAct = acts.value(1, nullptr);
    } else {
        m_currentTopAct = nullptr;
        m_currentAct = acts.first();
    }
    bool started = false;
    for (Act* act : {m_currentTopAct, m_currentAct}) {
        if (act) {
            act->play();
            started = true;
        }
    }
    return started;
}

bool controlEditWidget::playFirstTempletAct()
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!screen)
        return false;
    QList<Act*> templets;
    TempletList collect(templets);
    screen->forEach(collect);
    return playFirstOf(templets);
}

bool controlEditWidget::playFirstAct()
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!screen)
        return false;
    QList<Act*> acts;
    for (Act* act : childrenOf(*screen))
        acts.append(act);
    return playFirstOf(acts);
}
