/*
 * Builds the widgets of the brightness window and puts the English or translated texts on them.
 * setupUi creates the controls from the top down, fills the struct's pointers as it goes, and ends
 * with retranslateUi, which needs them set. No signal is connected and no state is kept here
 * beyond those pointers. After setupUi has run once, retranslateUi can be called again by itself
 * whenever the language changes.
 */
#include "BrighManageForm.h"

#include "BareGrid.h"
#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Looks the text up under the fixed context "BrighManage", the name of the dialog class, so these
// texts share one context with the tr() calls of that class. A text without a translation comes
// back as it was passed in.
QString brighText(const char* text)
{
    return QCoreApplication::translate("BrighManage", text);
}

QPushButton* powerButton(QWidget* parent, const char* name)
{
    QPushButton* made = FormParts::button(parent, QLatin1String(name), 26);
    made->setMinimumWidth(75);
    return made;
}

} // namespace

void BrighManageForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("BrighManage"));
    // Only the starting size: the layouts follow the window when it is resized.
    dialog->resize(533, 319);
    gridLayout_4 = bareGrid(dialog, "gridLayout_4");

    widget = FormParts::named<QWidget>(dialog, QStringLiteral("widget"));
    gridLayout_3 = new QGridLayout(widget);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    btnSelectAll = FormParts::button(widget, QStringLiteral("btnSelectAll"), 26);
    btnInvert = FormParts::button(widget, QStringLiteral("btnInvert"), 26);
    btnClear = FormParts::button(widget, QStringLiteral("btnClear"), 26);
    btnRefresh = FormParts::button(widget, QStringLiteral("btnRefresh"), 26);
    gridLayout_3->addWidget(btnSelectAll, 0, 0);
    gridLayout_3->addWidget(btnInvert, 0, 1);
    gridLayout_3->addWidget(btnClear, 0, 2);
    gridLayout_3->addWidget(btnRefresh, 0, 3);
    tableWidget = FormParts::named<QTableWidget>(widget, QStringLiteral("tableWidget"));
    tableWidget->setColumnCount(6);
    // The cells cannot be typed into; their text changes only from code.
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Spans the four columns the buttons above occupy, so the list takes the full width.
    gridLayout_3->addWidget(tableWidget, 1, 0, 1, 4);
    gridLayout_4->addWidget(widget, 0, 0);

    widget_2 = FormParts::named<QWidget>(dialog, QStringLiteral("widget_2"));
    gridLayout_2 = new QGridLayout(widget_2);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    groupBox = FormParts::named<QGroupBox>(widget_2, QStringLiteral("groupBox"));
    groupBox->setMinimumHeight(60);
    gridLayout = bareGrid(groupBox, "gridLayout");
    auto* buttons = new QHBoxLayout;
    btnOpen = powerButton(groupBox, "btnOpen");
    btnShutDown = powerButton(groupBox, "btnShutDown");
    // Three equal stretches, before, between and after the buttons, keep the two evenly spaced at
    // any width.
    buttons->addStretch();
    buttons->addWidget(btnOpen);
    buttons->addStretch();
    buttons->addWidget(btnShutDown);
    buttons->addStretch();
    gridLayout->addLayout(buttons, 0, 0);
    gridLayout_2->addWidget(groupBox, 0, 0, 1, 3);
    label = FormParts::named<QLabel>(widget_2, QStringLiteral("label"));
    scrBrigh = FormParts::named<QScrollBar>(widget_2, QStringLiteral("scrBrigh"));
    scrBrigh->setOrientation(Qt::Horizontal);
    // 0 to 255 is what one unsigned byte can hold. The range also keeps the bar's value clear of
    // -1, which BrighManage uses as its "read the scroll bar" mark.
    scrBrigh->setRange(0, 255);
    scrBrigh->setMinimumHeight(20);
    btnClose = FormParts::button(widget_2, QStringLiteral("btnClose"), 26);
    gridLayout_2->addWidget(label, 1, 0);
    gridLayout_2->addWidget(scrBrigh, 1, 1);
    gridLayout_2->addWidget(btnClose, 1, 2);
    gridLayout_4->addWidget(widget_2, 1, 0);

    retranslateUi(dialog);
}

// The literals are the lookup keys of the translations, so rewording one here also detaches it
// from its translated text.
void BrighManageForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(brighText("Brigh Manage"));
    btnSelectAll->setText(brighText("Check All"));
    btnInvert->setText(brighText("Invert"));
    btnClear->setText(brighText("Clear"));
    btnRefresh->setText(brighText("Refresh"));
    groupBox->setTitle(brighText("Power Supply Control"));
    btnOpen->setText(brighText("Open"));
    btnShutDown->setText(brighText("ShutDown"));
    label->setText(brighText("Brightness:"));
    btnClose->setText(brighText("Close"));
}
