/*
 * Builds the colour step's dialog by hand at fixed pixel positions and fills the widget pointers
 * that the step reads. setupUi creates the widgets, then retranslateUi sets the texts, so the
 * pointers are null until setupUi has run and retranslateUi must not be called before it. The four
 * status rows are made in one loop through arrays of pointers to the members.
 */
#include "VaryDialogForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString dialogText(const char* text)
{
    // The context must stay "Dialog", because translations are looked up by context and source
    // text together.
    return QCoreApplication::translate("Dialog", text);
}

// Suffix of the n-th object name of a run: "", "_2", "_3", "_4".
QString nth(const char* name, int n)
{
    // The first name has no number and the second gets 2: n = 0 gives "radioButton", n = 1 gives
    // "radioButton_2".
    return n == 0 ? QLatin1String(name) : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(n + 1);
}

} // namespace

void VaryDialogForm::setupUi(QDialog* dialog)
{
    // A name the caller has already set is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Dialog"));
    dialog->resize(384, 290);
    checkBox = FormParts::placed<QCheckBox>(dialog, QStringLiteral("checkBox"), {20, 15, 331, 41});
    groupBox = FormParts::placed<QGroupBox>(dialog, QStringLiteral("groupBox"), {10, 60, 361, 181});
    // The arrays hold addresses of the members, so each assignment in the loop fills the member
    // itself. Their order fixes which widget belongs to which status.
    QRadioButton** radios[] = {&radioButton, &radioButton_2, &radioButton_3, &radioButton_4};
    QLabel** labels[] = {&label, &label_2, &label_3, &label_4};
    QComboBox** lists[] = {&comboBox, &comboBox_2, &comboBox_3, &comboBox_4};
    // Rows start at y = 20, 60, 100 and 140. The radio buttons share groupBox as parent, which
    // makes them exclude each other, so checking one status unchecks the last.
    for (int status = 0; status < 4; ++status) {
        const int y = 20 + 40 * status;
        *radios[status] = FormParts::placed<QRadioButton>(groupBox, nth("radioButton", status), {10, y, 31, 16});
        *labels[status] = FormParts::placed<QLabel>(groupBox, nth("label", status), {50, y, 101, 16});
        *lists[status] = FormParts::placed<QComboBox>(groupBox, nth("comboBox", status), {150, y, 181, 22});
    }
    pushButton = FormParts::placed<QPushButton>(dialog, QStringLiteral("pushButton"), {110, 260, 75, 23});
    pushButton_2 = FormParts::placed<QPushButton>(dialog, QStringLiteral("pushButton_2"), {200, 260, 75, 23});
    pushButton_3 = FormParts::placed<QPushButton>(dialog, QStringLiteral("pushButton_3"), {290, 260, 75, 23});
    // Comes last because it writes to each of the widgets created above.
    retranslateUi(dialog);
}

void VaryDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(dialogText("Dialog"));
    // The four seconds are fixed text; the actual interval is the step's own value and has to be
    // kept equal by hand.
    checkBox->setText(dialogText("The status auto change,watch the LED module,\nchange one time every other four "
                                 "seconds,\nchoose your solution amongst the below status."));
    groupBox->setTitle(dialogText("Display screen change"));
    radioButton->setText(dialogText("1"));
    radioButton_2->setText(dialogText("2"));
    radioButton_3->setText(dialogText("3"));
    radioButton_4->setText(dialogText("4"));
    label->setText(dialogText("Display status1:"));
    label_2->setText(dialogText("Display status2:"));
    label_3->setText(dialogText("Display status3:"));
    label_4->setText(dialogText("Display status4:"));
    pushButton->setText(dialogText("Previous"));
    pushButton_2->setText(dialogText("Next"));
    pushButton_3->setText(dialogText("Cancel"));
}
