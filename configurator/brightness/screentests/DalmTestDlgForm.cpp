/*
 * Builds the dialog's two rows, colour choices above and the close button below, and sets their
 * texts. setupUi creates the widgets and ends with retranslateUi, which can run again after a
 * language change but needs the pointers setupUi stores.
 */
#include "DalmTestDlgForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Falls back to the given text when the "DalmTestDlg" context has no translation.
QString dalmText(const char* text)
{
    return QCoreApplication::translate("DalmTestDlg", text);
}
} // namespace

void DalmTestDlgForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DalmTestDlg"));
    dialog->resize(317, 121);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The three share the dialog as parent, so checking one unchecks the others.
    radioButton_red = FormParts::named<QRadioButton>(dialog, QStringLiteral("radioButton_red"));
    radioButton_green = FormParts::named<QRadioButton>(dialog, QStringLiteral("radioButton_green"));
    radioButton_blue = FormParts::named<QRadioButton>(dialog, QStringLiteral("radioButton_blue"));
    horizontalLayout->addWidget(radioButton_red);
    horizontalLayout->addWidget(radioButton_green);
    horizontalLayout->addWidget(radioButton_blue);
    verticalLayout->addLayout(horizontalLayout, 3);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The expanding spacer takes the spare width and keeps the button at the right.
    horizontalLayout_2->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButton = FormParts::button(dialog, QStringLiteral("pushButton"), 30);
    pushButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(pushButton);
    // Of four parts of spare height this row gets one, the colour row three.
    verticalLayout->addLayout(horizontalLayout_2, 1);

    retranslateUi(dialog);
}

void DalmTestDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(dalmText("Dalm Test"));
    radioButton_red->setText(dalmText("Red gradual"));
    radioButton_green->setText(dalmText("Green gradual"));
    radioButton_blue->setText(dalmText("Blue gradual"));
    pushButton->setText(dalmText("Close"));
}
