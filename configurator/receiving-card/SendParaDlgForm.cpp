/*
 * Builds the send dialog's widgets in code: four label-and-list frames stacked above a row with
 * the Send button at its right. setupUi creates them, stores them in the struct's pointers and
 * ends with retranslateUi, which sets the texts. The lists stay empty here; the dialog that uses
 * the form fills them.
 */
#include "SendParaDlgForm.h"

#include "FormParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kControlHeight = 34;

// The context has to be the dialog's class name, because tr() inside SendParaDlg looks its texts
// up under that same name.
QString sendParaText(const char* text)
{
    return QCoreApplication::translate("SendParaDlg", text);
}

// A styled-panel frame holding a label and its list, 1 : 3.
QFrame* choiceFrame(QWidget* parent, const char* frameName, const char* labelName, const char* listName,
                    QLabel*& label, QComboBox*& list)
{
    auto* frame = FormParts::named<QFrame>(parent, QLatin1String(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    label = FormParts::named<QLabel>(frame, QLatin1String(labelName));
    list = FormParts::named<QComboBox>(frame, QLatin1String(listName));
    list->setFixedHeight(kControlHeight);
    auto* row = new QHBoxLayout(frame);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(list);
    row->addWidget(label, 1);
    row->addLayout(listColumn, 3);
    return frame;
}

} // namespace

void SendParaDlgForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SendParaDlg"));
    dialog->resize(333, 345);
    auto* verticalLayout = new QVBoxLayout(dialog);
    frame_paraType = choiceFrame(dialog, "frame_paraType", "label", "comboBox_ParaType", label, comboBox_ParaType);
    frame_sendCard = choiceFrame(dialog, "frame_sendCard", "label_2", "comboBox_SendCard", label_2, comboBox_SendCard);
    frame_port = choiceFrame(dialog, "frame_port", "label_3", "comboBox_Port", label_3, comboBox_Port);
    frame_recvCard = choiceFrame(dialog, "frame_recvCard", "label_4", "comboBox_RecvCard", label_4, comboBox_RecvCard);
    // The frames become items 0 to 3 of the column, each with stretch 2.
    for (QFrame* frame : {frame_paraType, frame_sendCard, frame_port, frame_recvCard})
        verticalLayout->addWidget(frame, 2);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Item 4 is the spacer just added; another widget placed before it would shift this index.
    verticalLayout->setStretch(4, 1);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(0);
    // Read first, so that the left and bottom margins survive while the top becomes 20 and the
    // right 0.
    const QMargins margins = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(margins.left(), 20, 0, margins.bottom());
    // An empty stretch of 3 against the button's 1 leaves the button about the right quarter of
    // the row.
    horizontalLayout->addStretch(3);
    btn_send = FormParts::named<QPushButton>(dialog, QStringLiteral("btn_send"));
    btn_send->setFixedHeight(kControlHeight);
    horizontalLayout->addWidget(btn_send, 1);
    verticalLayout->addLayout(horizontalLayout, 2);

    // Has to come last, as it writes to the labels and the button created above.
    retranslateUi(dialog);
}

// Can run again for a new language, but only after setupUi, since the pointers are null before it.
void SendParaDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(sendParaText("Send"));
    label->setText(sendParaText("Para Type"));
    label_2->setText(sendParaText("Send Card"));
    label_3->setText(sendParaText("Port"));
    label_4->setText(sendParaText("Recv Card"));
    btn_send->setText(sendParaText("Send"));
}
