/*
 * Builds a dialog with a name list, a hint beside it and the two buttons of the base class. The
 * list gets no model here: whoever opens the window sets the names, shows or hides the hint and
 * reads the current row afterwards.
 */
#include "SelectTableItemWindow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringList>

namespace {

// The lines are joined with newlines into one source text, which is also the key of its
// translation. Changing a character or a line break in them therefore loses the translated hint
// until the translation files follow.
QString accessHint()
{
    static const char* const lines[] = {
        "Access to access, if the table name contain ",
        "characters.Need to set the access permissions.",
        "Under the 2010 version of the access ",
        "permissions The default is the admin of",
        " MSysObjects no permission!Including the ",
        "query Open your ACCESS database, then",
        "Tools - > options - > view - > hidden object,",
        " system object In front of the check.",
        "Tools - > security - > users and groups",
        "MSysObjects selected in the object name, then ",
        "set its permissions can directly read ",
        "permissions.",
        "The 2010 version access permissions.",
        "Right-click on the table of the navigation ",
        "bar, select the navigation options.Check ",
        "below, display system object.permissions",
        "Select the information in the file, in the",
        " management of users and permissions, select ",
        "the user and group permissions Choose the ",
        "MSysObjects object names in the permissions, ",
        "then check the read data.",
    };
    QStringList text;
    for (const char* line : lines)
        text << QString::fromLatin1(line);
    // The temporary byte array lives until translate has returned, so its pointer may be passed on
    // directly.
    return QCoreApplication::translate("selecttableitem", text.join(QLatin1Char('\n')).toLatin1().constData());
}

} // namespace

SelectTableItemWindow::SelectTableItemWindow()
{
    setObjectName(QStringLiteral("selecttableitem"));
    setWindowTitle(QCoreApplication::translate("selecttableitem", "Select Table Item"));
    resize(529, 339);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    listView = new QListView(this);
    listView->setObjectName(QStringLiteral("listView"));
    // Keeps a double click or key press from opening an editor on a name.
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    label = new QLabel(accessHint(), this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The base class creates the buttons here; before this call both pointers are null and could
    // not go into the grid.
    makeButtons("selecttableitem");
    // The list spans the columns of both buttons, while the hint has the third column to itself,
    // so hiding it leaves the rest in place.
    grid->addWidget(listView, 0, 0, 1, 2);
    grid->addWidget(label, 0, 2);
    grid->addWidget(btnOK, 1, 0);
    grid->addWidget(btnCancel, 1, 1);
}
