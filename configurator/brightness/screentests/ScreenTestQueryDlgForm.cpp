/*
 * Builds the small notice: an icon and text row above a centred button. setupUi() makes the
 * widgets and layouts, then has retranslateUi() give them default texts, which the dialog's
 * setters can replace afterwards.
 */
#include "ScreenTestQueryDlgForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString noticeText(const char* text)
{
    return QCoreApplication::translate("ScreenTestQueryDlg", text);
}

// Returns a new item for each call, since the layout that receives a spacer owns and deletes it.
QSpacerItem* expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void ScreenTestQueryDlgForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ScreenTestQueryDlg"));
    // The size is fixed, so a longer text does not widen the notice.
    dialog->setFixedSize(196, 103);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Sets the left margin to 18 and the right to 0, and passes the style's own top and bottom
    // margins back unchanged.
    horizontalLayout->setContentsMargins(18, horizontalLayout->contentsMargins().top(), 0,
                                         horizontalLayout->contentsMargins().bottom());
    label_icon = FormParts::named<QLabel>(dialog, QStringLiteral("label_icon"));
    label_icon->setStyleSheet(QStringLiteral("image: url(:/images/icon_warning.png);"));
    label_text = FormParts::named<QLabel>(dialog, QStringLiteral("label_text"));
    QFont font = label_text->font();
    font.setPointSize(10);
    label_text->setFont(font);
    horizontalLayout->addWidget(label_icon, 1);
    // Stretches of 1 and 3 aim to give the text about three quarters of the row.
    horizontalLayout->addWidget(label_text, 3);
    verticalLayout->addLayout(horizontalLayout, 2);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Equal expanding spacers on both sides keep the button in the middle.
    horizontalLayout_2->addSpacerItem(expandingSpacer());
    pushButton = FormParts::button(dialog, QStringLiteral("pushButton"), 30);
    horizontalLayout_2->addWidget(pushButton);
    horizontalLayout_2->addSpacerItem(expandingSpacer());
    verticalLayout->addLayout(horizontalLayout_2, 1);

    retranslateUi(dialog);
}

void ScreenTestQueryDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(noticeText("Zerur"));
    // Calling this again would overwrite whatever text and button caption the caller has set.
    label_text->setText(noticeText("Test is start!"));
    pushButton->setText(noticeText("OK"));
}
