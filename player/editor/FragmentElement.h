#pragma once

#include "runtime/IElement.h"

#include <QIcon>
#include <QString>

class Act;
class ActContent;
class QTreeWidget;
class QTreeWidgetItem;

// How the nodes of one tree rebuild look: the texts for unnamed programs and
// windows, and the uid whose node is selected and made current again (none when
// the rebuild selects nothing).
struct TreeNodeLook {
    QString unnamedAct;
    QString unnamedWindow;
    QString reselectUid;
    bool reselect = false;
};

// Makes the child node of each window that has a uid, in the act's window order.
class WindowAreaElement : public IElement<ActContent> {
public:
    WindowAreaElement(QTreeWidgetItem& actNode, const TreeNodeLook& look) : actNode_(actNode), look_(look) {}
    bool visit(ActContent* window) override;

private:
    QTreeWidgetItem& actNode_;
    const TreeNodeLook& look_;
};

// Makes the top-level node of each act of a screen and, through a
// WindowAreaElement, the nodes of its windows. Never stops the walk.
class FragmentElement : public IElement<Act> {
public:
    FragmentElement(QTreeWidget& tree, const TreeNodeLook& look) : tree_(tree), look_(look) {}
    bool visit(Act* act) override;

private:
    QTreeWidget& tree_;
    const TreeNodeLook& look_;
};

// The icon of a node kind; none for a kind that is not a program or window.
QIcon treeNodeIcon(int kind);
