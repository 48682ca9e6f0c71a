/*
 * Builds the frame of the main window: three areas stacked in one grid, each with its own object
 * name, style and inner grid. setupUi fills the struct's pointers, which are null until then; the
 * areas are children of the window passed in and are destroyed with it. The caption is set last,
 * through retranslateUi.
 */
#include "topMainWidgetForm.h"

#include "BareGrid.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

namespace {

// The #name selectors in the style sheets match this object name, so both must change together.
QWidget* area(QWidget* hub, const char* name, QSizePolicy::Policy vertical)
{
    auto* widget = new QWidget(hub);
    widget->setObjectName(QLatin1String(name));
    widget->setSizePolicy(QSizePolicy::Expanding, vertical);
    // Style sheet backgrounds of plain widgets are painted only with this.
    widget->setAttribute(Qt::WA_StyledBackground);
    return widget;
}

} // namespace

void topMainWidgetForm::setupUi(QWidget* hub)
{
    hub->setObjectName(QStringLiteral("topMainWidget"));
    hub->resize(880, 681);
    hub->setAcceptDrops(true);
    gridLayout = bareGrid(hub, "gridLayout");

    widget_menu = area(hub, "widget_menu", QSizePolicy::Fixed);
    widget_menu->setFixedHeight(45);
    widget_menu->setStyleSheet(QStringLiteral(
        "#widget_menu{border-image: url(:/main_page/theme/Theme2/Main_TopBackground.png);"
        "border-top-left-radius: 8px;border-top-right-radius: 8px;}"));
    menuLayout = bareGrid(widget_menu, "menuLayout");

    widget_play = area(hub, "widget_play", QSizePolicy::Fixed);
    widget_play->setFixedHeight(80);
    // A sheet also reaches child widgets, so the #widget_LCD rule applies to a child of that name.
    widget_play->setStyleSheet(QStringLiteral(
        "#widget_play{background-color: #93D4DA;border-radius: 0px;}"
        "#widget_LCD{border: 3px solid #4199CA;border-radius: 10px;"
        "background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 gray, stop:0.4 #666666, "
        "stop:0.5 #666666, stop:1 gray);}"));
    playLayout = bareGrid(widget_play, "playLayout");

    widget_edit = area(hub, "widget_edit", QSizePolicy::Expanding);
    widget_edit->setStyleSheet(QStringLiteral("#widget_edit{background-color: rgb(226, 241, 244);}"));
    editLayout = bareGrid(widget_edit, "editLayout");

    gridLayout->addWidget(widget_menu, 0, 0);
    gridLayout->addWidget(widget_play, 1, 0);
    gridLayout->addWidget(widget_edit, 2, 0);
    // The upper two widgets are held at 45 and 80 pixels whatever their stretch, so extra height
    // goes to the edit area.
    gridLayout->setRowStretch(0, 2);
    gridLayout->setRowStretch(1, 3);
    gridLayout->setRowStretch(2, 20);

    retranslateUi(hub);
}

void topMainWidgetForm::retranslateUi(QWidget* hub)
{
    hub->setWindowTitle(QCoreApplication::translate("topMainWidget", "topMainWidget"));
}
