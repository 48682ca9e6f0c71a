/*
 * Fills the program tree from the model: visiting an act adds a top-level node, then a second
 * visitor walks that act's windows and adds their nodes beneath it. Both fill their nodes through
 * one helper, so the column layout is the same at each level. Nodes belong to the tree, but they
 * carry plain pointers to acts and windows and must not be used after those are deleted.
 */
#include "FragmentElement.h"

#include "TreeNodeTypes.h"
#include "playback/Act.h"
#include "playback/ActContent.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

struct NodeValues {
    QString uid;
    int kind;
    QString text;
    // May be empty for an act, whose placeholder is only displayed.
    QString storedName;
    QVariant object;
};

// The node must already be in a tree, since its treeWidget() is used unchecked. Uid, kind, stored
// name and object pointer share Qt::UserRole and are told apart by column, 0 to 3.
void fillNode(QTreeWidgetItem& node, const NodeValues& values, const TreeNodeLook& look)
{
    node.setIcon(0, treeNodeIcon(values.kind));
    node.setExpanded(true);
    node.setText(0, values.text);
    node.setData(0, Qt::UserRole, values.uid);
    node.setData(1, Qt::UserRole, values.kind);
    node.setData(2, Qt::UserRole, values.storedName);
    node.setData(3, Qt::UserRole, values.object);
    node.setFlags(kTreeNodeFlags);
    QTreeWidget* tree = node.treeWidget();
    tree->clearFocus();
    // The flag is checked first, so a leftover uid has no effect when nothing is to be reselected.
    if (look.reselect && look.reselectUid == values.uid)
        tree->setCurrentItem(&node);
    else
        node.setSelected(false);
}

QString orUnnamed(const QString& name, const QString& unnamed)
{
    return name.isEmpty() ? unnamed : name;
}

} // namespace

QIcon treeNodeIcon(int kind)
{
    const char* file = nullptr;
    switch (kind) {
    case 4:
    case 5:
        file = "program_icon_1.png";
        break;
    case 7:
    case 8:
        file = "fileWindow_icon.png";
        break;
    case 34:
    case 36:
        file = "simpleText_icon.png";
        break;
    case 35:
    case 37:
        file = "colorText_icon.png";
        break;
    default:
        // Leaves before the path is built, so file is never null below.
        return {};
    }
    return QIcon(QStringLiteral(":/main_page/images/P7_Icon/") + QLatin1String(file));
}

bool WindowAreaElement::visit(ActContent* window)
{
    WindowData& data = window->data();
    // A window without a uid gets no node, and the walk goes on.
    if (data.uid.empty())
        return false;
    const QString text = orUnnamed(QString::fromStdString(data.name), look_.unnamedWindow);
    auto* node = new QTreeWidgetItem(&actNode_);
    // The placeholder goes into the stored name too, unlike for an act.
    fillNode(*node, {QString::fromStdString(data.uid), data.type, text, text, QVariant::fromValue(window)}, look_);
    return false;
}

bool FragmentElement::visit(Act* act)
{
    FragmentData& data = act->data();
    auto* node = new QTreeWidgetItem(&tree_);
    // Names are kept as UTF-8: one that is not comes back normalised.
    const QString name = QString::fromStdString(data.name);
    data.name = name.toStdString();
    fillNode(*node, {QString::fromStdString(data.uid), data.type, orUnnamed(name, look_.unnamedAct), name,
                     QVariant::fromValue(act)},
             look_);
    WindowAreaElement windows(*node, look_);
    act->forEach(windows);
    return false;
}
