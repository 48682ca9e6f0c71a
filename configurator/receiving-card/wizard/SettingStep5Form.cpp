/*
 * Builds the point-tracing page on one grid of six columns and then sets its texts: the hint and
 * the restart buttons on top, the table across the full width, the closing buttons below. The
 * table gets no model here, so its cells must come from the code that uses the form. retranslateUi
 * relies on the pointers setupUi stores.
 */
#include "SettingStep5Form.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

// Looks the text up under the context "SettingStep5"; without a translation the source text itself
// is shown.
QString settingStep5Text(const char* text)
{
    return QCoreApplication::translate("SettingStep5", text);
}

} // namespace

void SettingStep5Form::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SettingStep5"));
    dialog->resize(732, 503);
    auto* gridLayout = new QGridLayout(dialog);
    label = FormParts::named<QLabel>(dialog, QStringLiteral("label"));
    pushButton = FormParts::named<QPushButton>(dialog, QStringLiteral("pushButton"));
    pushButton_5 = FormParts::named<QPushButton>(dialog, QStringLiteral("pushButton_5"));
    pushButton_6 = FormParts::named<QPushButton>(dialog, QStringLiteral("pushButton_6"));
    tableView = FormParts::named<QTableView>(dialog, QStringLiteral("tableView"));
    // A style sheet without a selector also applies to the table's child widgets, such as its
    // headers.
    tableView->setStyleSheet(QStringLiteral("background-color: rgb(135, 135, 135);"));
    tableView->setAutoScrollMargin(0);
    pushButton_2 = FormParts::named<QPushButton>(dialog, QStringLiteral("pushButton_2"));
    pushButton_3 = FormParts::named<QPushButton>(dialog, QStringLiteral("pushButton_3"));
    pushButton_4 = FormParts::named<QPushButton>(dialog, QStringLiteral("pushButton_4"));
    gridLayout->addWidget(label, 0, 0, 3, 4);
    // These cells lie inside the label's span of rows 0 to 2 and columns 0 to 3. QGridLayout lets
    // items share cells.
    gridLayout->addWidget(pushButton, 1, 1, 2, 1);
    gridLayout->addWidget(pushButton_5, 2, 4);
    gridLayout->addWidget(pushButton_6, 2, 5);
    gridLayout->addWidget(tableView, 3, 0, 1, 6);
    // The expanding spacer takes the spare width of the bottom row and pushes the three buttons to
    // the right.
    gridLayout->addItem(new QSpacerItem(825, 20, QSizePolicy::Expanding), 4, 1);
    gridLayout->addWidget(pushButton_2, 4, 2);
    gridLayout->addWidget(pushButton_3, 4, 3, 1, 2);
    gridLayout->addWidget(pushButton_4, 4, 5);
    retranslateUi(dialog);
}

void SettingStep5Form::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(settingStep5Text("Form"));
    label->setText(settingStep5Text("Hint:Watch the light points on display screen,click the cell correspondingly\n"
                                    "You can click the \"Back\" to back one cell if you click a false cell.\n"
                                    "You can also click \"Reset\" to restart. "));
    pushButton->setText(settingStep5Text("Tracing point afresh"));
    pushButton_5->setText(settingStep5Text("Back"));
    pushButton_6->setText(settingStep5Text("Reset"));
    pushButton_2->setText(settingStep5Text("Previous"));
    pushButton_3->setText(settingStep5Text("Complete"));
    pushButton_4->setText(settingStep5Text("Cancel"));
}
