/*
 * Builds the tip window's layouts and labels and gives them their texts. setupUi stacks a position
 * row, a colour row and four help lines in one vertical layout, storing the created objects in the
 * form's pointers. It ends with retranslateUi, which writes through those pointers and so can run
 * only once they are set. After that retranslateUi may be run again by itself, for instance on a
 * change of language.
 */
#include "TipsDialogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Looks the text up under the context "TipsDialog", which the translations must use too. A text
// without a translation comes back as it was passed.
QString tipsText(const char* text)
{
    return QCoreApplication::translate("TipsDialog", text);
}

// The label field is the address of a form member, not the label itself, so that addLabelRow can
// store the label it makes in the form.
struct RowLabel {
    QLabel** label;
    const char* name;
    int stretch;
};

// A row of labels, each made with its name and stretched by its factor.
void addLabelRow(QWidget* owner, QHBoxLayout* row, std::initializer_list<RowLabel> labels)
{
    for (const RowLabel& entry : labels) {
        *entry.label = FormParts::named<QLabel>(owner, QLatin1String(entry.name));
        row->addWidget(*entry.label, entry.stretch);
    }
}

} // namespace

void TipsDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("TipsDialog"));
    dialog->resize(338, 130);
    dialog->setCursor(Qt::SizeAllCursor);
    dialog->setAcceptDrops(false);
    dialog->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    QMargins margins = verticalLayout_2->contentsMargins();
    margins.setLeft(9);
    margins.setTop(6);
    margins.setBottom(6);
    verticalLayout_2->setContentsMargins(margins);

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The wide right margin holds the position labels to the left part of the box. Their stretches
    // of 1, 4, 1 and 4 favour the two values over their captions.
    horizontalLayout->setContentsMargins(0, 0, 200, 0);
    addLabelRow(dialog, horizontalLayout,
                {{&label, "label", 1}, {&label_x, "label_x", 4}, {&label_2, "label_2", 1}, {&label_y, "label_y", 4}});
    verticalLayout_2->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 50, 0);
    addLabelRow(dialog, horizontalLayout_2,
                {{&label_3, "label_3", 1}, {&label_rgb, "label_rgb", 3}, {&label_4, "label_4", 1},
                 {&label_r, "label_r", 1}, {&label_7, "label_7", 1}, {&label_g, "label_g", 1},
                 {&label_9, "label_9", 1}, {&label_b, "label_b", 1}});
    verticalLayout_2->addLayout(horizontalLayout_2);

    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    QLabel** help[] = {&label_11, &label_12, &label_13, &label_14};
    for (int line = 0; line < 4; ++line) {
        *help[line] = FormParts::named<QLabel>(dialog, QStringLiteral("label_%1").arg(11 + line));
        verticalLayout->addWidget(*help[line]);
    }
    verticalLayout_2->addLayout(verticalLayout);

    retranslateUi(dialog);
}

// Needs the labels made by setupUi. The value labels get their zero texts again as well, so a
// later call drops the position and colour shown until they are next set.
void TipsDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tipsText("Information Window"));
    label->setText(tipsText("X:"));
    label_x->setText(tipsText("0"));
    label_2->setText(tipsText("Y:"));
    label_y->setText(tipsText("0"));
    label_3->setText(tipsText("RGB:"));
    label_rgb->setText(tipsText("000000"));
    label_4->setText(tipsText("R:"));
    label_r->setText(tipsText("0"));
    label_7->setText(tipsText("G:"));
    label_g->setText(tipsText("0"));
    label_9->setText(tipsText("B:"));
    label_b->setText(tipsText("0"));
    label_11->setText(tipsText("W.S.A.D:     Move mouse"));
    label_12->setText(tipsText("Page up/down:     Switch image"));
    label_13->setText(tipsText("Navigation key:     Gradual Change"));
    label_14->setText(tipsText("Tab:     Show/Hide infomation window"));
}
