/*
 * Builds the title bar's child widgets in one horizontal row and gives them their translated
 * texts. setupUi stores each widget in the form's pointers and ends by calling retranslateUi,
 * which writes through those pointers and so must not run before it. After a language change
 * retranslateUi alone is enough. The widgets are children of the widget passed in and are deleted
 * with it.
 */
#include "menuWidgetForm.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

QPushButton* makeTitleButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    return button;
}

} // namespace

void menuWidgetForm::setupUi(QWidget* menu)
{
    menu->setObjectName(QStringLiteral("menuWidget"));
    menu->resize(800, 50);
    const QSizePolicy expandingPreferred(QSizePolicy::Expanding, QSizePolicy::Preferred);
    menu->setSizePolicy(expandingPreferred);
    // Set on the whole bar, the rule reaches the push buttons below it, so neither title button
    // needs a style of its own.
    menu->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));

    horizontalLayout = new QHBoxLayout(menu);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    label_icon = new QLabel(menu);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setMinimumSize(32, 32);
    label_icon->setMaximumWidth(32);
    horizontalLayout->addWidget(label_icon);

    label_title = new QLabel(menu);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setFixedWidth(kTitleWidth);
    label_title->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label_title);

    widget_menubar = new QWidget(menu);
    widget_menubar->setObjectName(QStringLiteral("widget_menubar"));
    // The menu area and the filler after it both expand sideways and share the width that the
    // fixed-width icon, title and buttons leave.
    widget_menubar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    menuLayout = new QGridLayout(widget_menubar);
    menuLayout->setObjectName(QStringLiteral("menuLayout"));
    menuLayout->setSpacing(0);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addWidget(widget_menubar);

    widget = new QWidget(menu);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setSizePolicy(expandingPreferred);
    horizontalLayout->addWidget(widget);

    pBtn_min = makeTitleButton(menu, "pBtn_min");
    horizontalLayout->addWidget(pBtn_min);
    pBtn_close = makeTitleButton(menu, "pBtn_close");
    horizontalLayout->addWidget(pBtn_close);

    retranslateUi(menu);
}

void menuWidgetForm::retranslateUi(QWidget*)
{
    // The context must stay "menuWidget" as in the translations; a text that is not found there is
    // shown untranslated.
    label_title->setText(QCoreApplication::translate("menuWidget", "Orvexa"));
    pBtn_min->setToolTip(QCoreApplication::translate("menuWidget", "Minimize"));
    pBtn_close->setToolTip(QCoreApplication::translate("menuWidget", "Close"));
}
