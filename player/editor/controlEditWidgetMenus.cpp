// The pane's six menus: the create menu of its first tool button, the element menu
// of its second, and the context menus of the tree's program and window nodes.
#include "controlEditWidget.h"

#include "TreeNodeTypes.h"
#include "playback/Act.h"
#include "playback/ActContent.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMetaMethod>
#include <QTreeWidget>

namespace {

// Builds the pane's menus from tables of text, slot signature and renderer need, and opens the one
// that fits the node clicked or selected. Entries are tied to slots by name through Qt's
// meta-object. The slots take no arguments, so opening a context menu first stores the node's
// program or window as the current one, and the chosen entry then acts on that. Each tree node
// carries its type in column 1 and its object pointer in column 3, both under Qt::UserRole.
// buildMenus has to run before the other menu methods, which use the menu pointers without testing
// them.
const char* const kMenuStyle =
    "QMenu {background-color:#2E83CE;font-weight: bold;font-size:14px;color:#ffffff; border-color: #ffffff; "
    "padding: 2px;border: 1px inset #ffffff;}QMenu::item:selected {border-color: darkblue;background: #044e8f;}";

// The entry's text as it was built; a language change translates it again.
const char* const kSourceTextProperty = "sourceText";

} // namespace

QMenu* controlEditWidget::buildMenu(const char* objectName, std::initializer_list<MenuEntry> entries)
{
    // The pane is the parent and so deletes the menu; the returned pointer is only borrowed.
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(objectName));
    menu->setStyleSheet(QLatin1String(kMenuStyle));
    for (const MenuEntry& entry : entries) {
        // An entry without text stands for a separator.
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        // The entry is left out altogether, not greyed. m_openglEffects is read only while the
        // menu is built, so it must be set before buildMenus and a later change has no effect on
        // these menus.
        if (entry.needsEffects && !m_openglEffects)
            continue;
        QAction* action = menu->addAction(tr(entry.text));
        action->setProperty(kSourceTextProperty, QLatin1String(entry.text));
        // Slots that the pane does not have (yet) leave their entry without an action.
        const int slot = metaObject()->indexOfSlot(entry.slot);
        // The method is looked up at run time, so the signature in the table must match exactly,
        // with its brackets, as in "slotAddWeb()" against "slotAddWeb". A slip there gives no
        // compile error, just an entry that does nothing.
        if (slot >= 0)
            connect(action, QMetaMethod::fromSignal(&QAction::triggered), this, metaObject()->method(slot));
    }
    return menu;
}

void controlEditWidget::buildMenus()
{
    // Null text is what buildMenu recognises; the other two members are not read for a separator.
    constexpr MenuEntry separator{nullptr, nullptr, false};
    m_createMenu = buildMenu("createMenu",
                             {{QT_TR_NOOP("New Fragment"), "addFragmentFromMain()", false},
                              {QT_TR_NOOP("Multimedias Window"), "addMutilMediaWindow()", false},
                              {QT_TR_NOOP("SimpleText Window"), "addSimpleTextWindow()", false},
                              {QT_TR_NOOP("ColoredText Window"), "addColoredTextWindow()", true},
                              separator,
                              {QT_TR_NOOP("TopEpisodes"), "createTopTransparentFragment()", false},
                              {QT_TR_NOOP("TopMultipleMediaWindow"), "createTopWindow()", false},
                              {QT_TR_NOOP("TopSimpleTextWindow"), "addTopSimpleTextWindow()", false},
                              {QT_TR_NOOP("TopColoredTextWindow"), "addTopColoredTextWindow()", true}});
    // Shares its three window entries with the create menu, so a changed slot name has to be
    // changed in both tables.
    m_actMenu = buildMenu("actMenu", {{QT_TR_NOOP("Multimedias Window"), "addMutilMediaWindow()", false},
                                      {QT_TR_NOOP("SimpleText Window"), "addSimpleTextWindow()", false},
                                      {QT_TR_NOOP("ColoredText Window"), "addColoredTextWindow()", true},
                                      separator,
                                      {QT_TR_NOOP("SaveAsTempletAct"), "saveAsTemplet()", false},
                                      separator,
                                      {QT_TR_NOOP("Copy"), "copyCurrentAct()", false},
                                      {QT_TR_NOOP("paste"), "pasteCurrentAct()", false}});
    m_topActMenu = buildMenu("topActMenu", {{QT_TR_NOOP("TopMultipleMediaWindow"), "createTopWindow()", false},
                                            {QT_TR_NOOP("TopSimpleTextWindow"), "addTopSimpleTextWindow()", false},
                                            {QT_TR_NOOP("TopColoredTextWindow"), "addTopColoredTextWindow()", true},
                                            separator,
                                            {QT_TR_NOOP("SaveAsTopTempletAct"), "saveAsTopTemplet()", false}});
    // The longest menu, used for file windows. Its media entries run the insertion slots without a
    // material, which makes those slots ask the user or build one from defaults.
    m_elementMenu = buildMenu("elementMenu", {{QT_TR_NOOP("Add SingleLineText"), "slotAddSimpleTextFile()", false},
                                              {QT_TR_NOOP("Add DynamicText"), "slotAddColoredText()", true},
                                              {QT_TR_NOOP("Add Multiple Line Text"), "slotInsertMultipleLineText()", false},
                                              separator,
                                              {QT_TR_NOOP("Add Image"), "slotAddImageFile()", false},
                                              {QT_TR_NOOP("Add Video"), "slotAddVideo()", false},
                                              {QT_TR_NOOP("Add Flash"), "slotAddFlashFile()", false},
                                              {QT_TR_NOOP("Add Gif"), "slotAddGif()", false},
                                              {QT_TR_NOOP("Add Camera"), "slotAddCamera()", false},
                                              {QT_TR_NOOP("Add Window Print"), "slotAddDesktop()", false},
                                              {QT_TR_NOOP("Add Web"), "slotInsertWeb()", false},
                                              separator,
                                              {QT_TR_NOOP("Add Clock"), "slotAddClock()", false},
                                              {QT_TR_NOOP("Add Timing"), "slotAddTiming()", false},
                                              {QT_TR_NOOP("Add Weather"), "slotAddWeather()", false},
                                              separator,
                                              {QT_TR_NOOP("Add Document"), "slotInsertDocument()", false},
                                              {QT_TR_NOOP("Add Table"), "slotAddTable()", false},
                                              {QT_TR_NOOP("Add PPt"), "slotInsertPPt()", false},
                                              separator,
                                              {QT_TR_NOOP("Copy"), "copyCurrentWindow()", false},
                                              {QT_TR_NOOP("Paste"), "pasteCurrentWindow()", false}});
    m_simpleTextMenu = buildMenu("simpleTextMenu", {{QT_TR_NOOP("Add SingleLineText"), "slotAddSimpleTextFile()", false},
                                                    separator,
                                                    {QT_TR_NOOP("Copy"), "copyCurrentWindow()", false},
                                                    {QT_TR_NOOP("paste"), "pasteCurrentWindow()", false}});
    // Built whatever the renderer can draw: the window exists only where it could.
    m_coloredTextMenu = buildMenu("coloredTextMenu", {{QT_TR_NOOP("Add DynamicText"), "slotAddColoredText()", false},
                                                      separator,
                                                      {QT_TR_NOOP("Copy"), "copyCurrentWindow()", false},
                                                      {QT_TR_NOOP("paste"), "pasteCurrentWindow()", false}});
}

void controlEditWidget::retranslateMenus()
{
    // Every menu that buildMenus makes has to be in this list, or its entries keep their old
    // language.
    for (QMenu* menu : {m_createMenu, m_actMenu, m_topActMenu, m_elementMenu, m_simpleTextMenu, m_coloredTextMenu}) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QByteArray source = action->property(kSourceTextProperty).toByteArray();
            // The text is translated from its stored source, never from what is shown, so
            // switching languages repeatedly works. The source "paste" is the one exception: it is
            // looked up as "Paste", which gives the context menus the same wording as the element
            // menu.
            action->setText(source == "paste" ? tr("Paste") : tr(source.constData()));
        }
    }
}

void controlEditWidget::runSlot(const char* slot)
{
    // The material slots belong to the insertion of materials; without them nothing happens.
    QMetaObject::invokeMethod(this, slot);
}

void controlEditWidget::showCreateMenu()
{
    // popup returns at once, so the chosen entry's slot runs later from the event loop and not
    // inside this call.
    m_createMenu->popup(QCursor::pos());
}

void controlEditWidget::showCreateItemMenu()
{
    QTreeWidgetItem* node = ui.treeWidget->currentItem();
    // Without a selected node the kind is 0.
    const int kind = node ? node->data(1, Qt::UserRole).toInt() : 0;
    switch (kind) {
    case ItemType::Episodes:
        return;
    case ItemType::SimpleTextWindow:
    case ItemType::TopSimpleTextWindow:
        // A text window takes a single kind of material, so its slot runs directly and no menu is
        // shown. runSlot wants the bare name here, without the brackets that the menu tables need.
        return runSlot("slotAddSimpleTextFile");
    case ItemType::ColoredTextWindow:
    case ItemType::TopColoredTextWindow:
        return runSlot("slotAddColoredText");
    default:
        m_elementMenu->popup(QCursor::pos());
    }
}

void controlEditWidget::slotPopupMenuWidget(QPoint pos)
{
    QTreeWidgetItem* node = ui.treeWidget->itemAt(pos);
    // A click on empty space, or on a node that is not the selected one, opens nothing. This keeps
    // the menu and the selection on the same node.
    if (!node || node != ui.treeWidget->currentItem())
        return;
    QMenu* menu = nullptr;
    switch (node->data(1, Qt::UserRole).toInt()) {
    case ItemType::Episodes:
        // The program becomes current before the menu opens, because Copy, Paste and the window
        // entries work on the current one. Without a stored pointer the menu still opens and the
        // current program stays as it was.
        if (Act* act = node->data(3, Qt::UserRole).value<Act*>())
            setCurrentAct(act);
        menu = m_actMenu;
        break;
    case ItemType::TopEpisodes: {
        Act* act = node->data(3, Qt::UserRole).value<Act*>();
        // Only a program whose record is flagged global may become the current top program; the
        // node's type alone is not enough.
        if (act && act->data().bGlobal)
            m_currentTopAct = act;
        menu = m_topActMenu;
        break;
    }
    case ItemType::FileWindow:
    case ItemType::TopFileWindow:
        // Needed before the menu opens: insertionTarget looks at the current windows, so the
        // entries would otherwise aim at the window used before.
        makeNodeWindowCurrent(node);
        menu = m_elementMenu;
        break;
    case ItemType::SimpleTextWindow:
    case ItemType::TopSimpleTextWindow:
        makeNodeWindowCurrent(node);
        menu = m_simpleTextMenu;
        break;
    case ItemType::ColoredTextWindow:
    case ItemType::TopColoredTextWindow:
        makeNodeWindowCurrent(node);
        menu = m_coloredTextMenu;
        break;
    // Nodes of any other type, such as materials, have no context menu.
    default:
        return;
    }
    menu->popup(QCursor::pos());
}

// The flag in the window's record, not the node's type, decides which of the two pointers is set.
// The other one keeps its value, so a current window and a current top window can be set at the
// same time. A node without a window pointer changes nothing.
void controlEditWidget::makeNodeWindowCurrent(QTreeWidgetItem* node)
{
    if (ActContent* window = node->data(3, Qt::UserRole).value<ActContent*>())
        (window->data().bGlobal ? m_currentTopWindow : m_currentWindow) = window;
}
