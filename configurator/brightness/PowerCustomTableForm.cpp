/*
 * Builds the widget tree of the task table once and sets its texts in a separate step that can be
 * repeated whenever the language changes. Column titles come from PowerTaskRows, looked up under
 * this form's own translation context.
 */
#include "PowerCustomTableForm.h"

#include "FormParts.h"
#include "PowerTaskRows.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Also passed to PowerTaskRows for the header. A lookup under a context the translation files lack
// gives back the English source text.
constexpr const char* kTableContext = "PowerCustomTable";

QString tableText(const char* text)
{
    return QCoreApplication::translate(kTableContext, text);
}

constexpr int kTableButtonHeight = 30;

} // namespace

void PowerCustomTableForm::setupUi(QWidget* table)
{
    table->setObjectName(QStringLiteral("PowerCustomTable"));
    table->resize(519, 355);
    // Constructing the layout with the widget installs it. A widget takes only one layout, so
    // setupUi runs once per table.
    gridLayout = new QGridLayout(table);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    groupBox = FormParts::named<QGroupBox>(table, QStringLiteral("groupBox"));
    verticalLayout = new QVBoxLayout(groupBox);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    tableWidget = FormParts::named<QTableWidget>(groupBox, QStringLiteral("tableWidget"));
    tableWidget->setStyleSheet(PowerTaskRows::styleSheet(false));
    verticalLayout->addWidget(tableWidget);
    // Has no parent until addLayout below hands it to verticalLayout, which then owns it.
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    btn_clearTaskList = FormParts::button(groupBox, QStringLiteral("btn_clearTaskList"), kTableButtonHeight);
    pBtn_editTask = FormParts::button(groupBox, QStringLiteral("pBtn_editTask"), kTableButtonHeight);
    pBtn_sendTask = FormParts::button(groupBox, QStringLiteral("pBtn_sendTask"), kTableButtonHeight);
    horizontalLayout->addWidget(btn_clearTaskList);
    // The stretch keeps Clear Task List at the left edge, apart from Edit Task and Send.
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(pBtn_editTask);
    horizontalLayout->addWidget(pBtn_sendTask);
    verticalLayout->addLayout(horizontalLayout);
    gridLayout->addWidget(groupBox, 0, 0);
    // Comes last because it uses the group box, the table and all three buttons.
    retranslateUi(table);
}

void PowerCustomTableForm::retranslateUi(QWidget* table)
{
    table->setWindowTitle(tableText("Form"));
    groupBox->setTitle(tableText("Power Custom List"));
    PowerTaskRows::retranslateHeader(tableWidget, kTableContext);
    btn_clearTaskList->setText(tableText("Clear Task List"));
    pBtn_editTask->setText(tableText("Edit Task"));
    pBtn_sendTask->setText(tableText("Send"));
}
