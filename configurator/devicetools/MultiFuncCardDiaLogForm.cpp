/*
 * Builds the widgets and layouts of the card dialog and sets their texts. setupUi makes the outer
 * row first, because the left part and the settings area each add themselves to it, then sets
 * their shares of the width and finally the texts. The panel area is left empty with a layout of
 * its own, which the dialog fills with its panels. retranslateUi can run again on each language
 * change, as it creates nothing.
 */
#include "MultiFuncCardDiaLogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Uses the dialog's class name as context, the same one its own tr() calls use.
QString cardDialogText(const char* text)
{
    return QCoreApplication::translate("MultiFuncCardDiaLog", text);
}

// Makes one panel switch, its icon above its text. The width is held at 75 pixels by equal minimum
// and maximum, while the height may grow beyond 70. The icon paths point into Qt resources, so the
// dialog initialises those before setupUi.
QToolButton* panelButton(QWidget* parent, const char* name, const char* icon)
{
    auto* made = FormParts::named<QToolButton>(parent, QLatin1String(name));
    made->setMinimumSize(75, 70);
    made->setMaximumWidth(75);
    made->setIcon(QIcon(QLatin1String(icon)));
    made->setIconSize(QSize(52, 52));
    made->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    made->setAutoRaise(true);
    return made;
}

QSpacerItem* fixedSpacer(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace

void MultiFuncCardDiaLogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("MultiFuncCardDiaLog"));
    dialog->resize(797, 539);
    horizontalLayout_3 = new QHBoxLayout(dialog);
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(11, 11, 11, 11);
    addLeftPart(dialog);
    addSettingArea(dialog);
    // setStretch works on items already in the layout, so it follows both parts. Of 797 pixels,
    // the margins take 22 and the spacing 6; the other 769 are shared 2 to 5, about 220 for the
    // tree and 549 for the settings, as far as the widgets' own size limits allow.
    horizontalLayout_3->setStretch(0, 2);
    horizontalLayout_3->setStretch(1, 5);
    retranslateUi(dialog);
}

void MultiFuncCardDiaLogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(cardDialogText("MultiFuncCardDiaLog"));
    pBtnSearch->setText(cardDialogText("Add"));
    pBtn_Rename->setText(cardDialogText("Rename"));
    pBtnRefresh->setText(cardDialogText("Refresh"));
    pBtnPower->setText(cardDialogText("Power"));
    pBtnMonitor->setText(cardDialogText("Monitor"));
    pBtnAudio->setText(cardDialogText("Audio"));
}

void MultiFuncCardDiaLogForm::addLeftPart(QDialog* dialog)
{
    verticalLayout = new QVBoxLayout;
    horizontalLayout_2 = new QHBoxLayout;
    pBtnSearch = FormParts::button(dialog, QStringLiteral("pBtnSearch"), 30);
    pBtn_Rename = FormParts::button(dialog, QStringLiteral("pBtn_Rename"), 30);
    pBtnRefresh = FormParts::button(dialog, QStringLiteral("pBtnRefresh"), 30);
    horizontalLayout_2->addWidget(pBtnSearch);
    horizontalLayout_2->addItem(fixedSpacer(17));
    horizontalLayout_2->addWidget(pBtn_Rename);
    horizontalLayout_2->addItem(fixedSpacer(20));
    horizontalLayout_2->addWidget(pBtnRefresh);
    verticalLayout->addLayout(horizontalLayout_2);
    treeWidget = FormParts::named<QTreeWidget>(dialog, QStringLiteral("treeWidget"));
    verticalLayout->addWidget(treeWidget);
    // The column is made without a parent; adding it here puts it under the dialog's outer layout,
    // which then owns it.
    horizontalLayout_3->addLayout(verticalLayout);
}

void MultiFuncCardDiaLogForm::addSettingArea(QDialog* dialog)
{
    widget_Setting = FormParts::named<QWidget>(dialog, QStringLiteral("widget_Setting"));
    verticalLayout_2 = new QVBoxLayout(widget_Setting);
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout;
    pBtnPower = panelButton(widget_Setting, "pBtnPower", ":/images/power.png");
    pBtnMonitor = panelButton(widget_Setting, "pBtnMonitor", ":/images/monitor.png");
    pBtnAudio = panelButton(widget_Setting, "pBtnAudio", ":/images/audio.png");
    horizontalLayout->addWidget(pBtnPower);
    horizontalLayout->addWidget(pBtnMonitor);
    horizontalLayout->addWidget(pBtnAudio);
    // Takes the spare width, so the three buttons stay together on the left.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The stretches 10, 1 and 90 divide the height between the buttons, the line and the panel
    // area, so the panels get most of it.
    verticalLayout_2->addLayout(horizontalLayout, 10);
    line = FormParts::named<QFrame>(widget_Setting, QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout_2->addWidget(line, 1);
    widget_control = FormParts::named<QWidget>(widget_Setting, QStringLiteral("widget_control"));
    settingLayout = new QVBoxLayout(widget_control);
    settingLayout->setSpacing(0);
    settingLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addWidget(widget_control, 90);
    horizontalLayout_3->addWidget(widget_Setting);
}
