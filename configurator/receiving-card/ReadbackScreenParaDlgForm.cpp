/*
 * Builds the widget tree of the read-back dialog in code and then writes its texts. setupUi nests
 * two panels of labelled lists inside an outer panel, puts a button row below them and ends by
 * calling retranslateUi. That method goes straight through the widget pointers, so it can run
 * again later but not before setupUi. The send-card, port and receive-card lists stay empty here;
 * the parameter types are the one list filled with entries.
 */
#include "ReadbackScreenParaDlgForm.h"

#include "FormParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The context has to match the one in the translation files, since Qt looks a text up by context
// and source text together. Without a match the English text comes back unchanged.
QString readbackText(const char* text)
{
    return QCoreApplication::translate("ReadbackScreenParaDlg", text);
}

QFrame* raisedPanel(QWidget* parent, const char* name)
{
    auto* frame = FormParts::named<QFrame>(parent, QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QComboBox* cardList(QWidget* parent, const char* name)
{
    auto* list = FormParts::named<QComboBox>(parent, QLatin1String(name));
    list->setMinimumHeight(30);
    return list;
}

// Two labelled lists, one above the other, labels and lists 2 : 3.
QGridLayout* twoRows(QFrame* frame, QLabel* firstLabel, QComboBox* first, QLabel* secondLabel, QComboBox* second)
{
    auto* grid = new QGridLayout(frame);
    grid->addWidget(firstLabel, 0, 0);
    grid->addWidget(first, 0, 1);
    grid->addWidget(secondLabel, 1, 0);
    grid->addWidget(second, 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    return grid;
}

} // namespace

void ReadbackScreenParaDlgForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ReadbackScreenParaDlg"));
    dialog->resize(295, 276);
    auto* verticalLayout_2 = new QVBoxLayout(dialog);

    frame_3 = raisedPanel(dialog, "frame_3");
    auto* verticalLayout = new QVBoxLayout(frame_3);
    verticalLayout->setSpacing(0);
    // setContentsMargins fixes all four sides at once, so the style's left and right margins are
    // read first and handed back, and just the top and bottom become 18.
    const QMargins margins = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(margins.left(), 18, margins.right(), 18);
    frame_sendCard = raisedPanel(frame_3, "frame_sendCard");
    label = FormParts::named<QLabel>(frame_sendCard, QStringLiteral("label"));
    comboBox_sendCard = cardList(frame_sendCard, "comboBox_sendCard");
    label_2 = FormParts::named<QLabel>(frame_sendCard, QStringLiteral("label_2"));
    comboBox_port = cardList(frame_sendCard, "comboBox_port");
    QGridLayout* gridLayout = twoRows(frame_sendCard, label, comboBox_sendCard, label_2, comboBox_port);
    // With the bottom margin at 0 and verticalLayout's spacing at 0, the gap below the port row
    // comes from the lower panel's own top margin.
    const QMargins gridMargins = gridLayout->contentsMargins();
    gridLayout->setContentsMargins(gridMargins.left(), gridMargins.top(), gridMargins.right(), 0);
    frame_reacvCard = raisedPanel(frame_3, "frame_reacvCard");
    label_3 = FormParts::named<QLabel>(frame_reacvCard, QStringLiteral("label_3"));
    comboBox_recvCard = cardList(frame_reacvCard, "comboBox_recvCard");
    label_4 = FormParts::named<QLabel>(frame_reacvCard, QStringLiteral("label_4"));
    comboBox_paraType = cardList(frame_reacvCard, "comboBox_paraType");
    twoRows(frame_reacvCard, label_3, comboBox_recvCard, label_4, comboBox_paraType);
    verticalLayout->addWidget(frame_sendCard, 2);
    verticalLayout->addWidget(frame_reacvCard, 1);
    verticalLayout_2->addWidget(frame_3, 7);

    auto* horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setSpacing(52);
    horizontalLayout_4->setContentsMargins(9, 0, 9, 0);
    // The stretch takes up the free width and so pushes the button to the right.
    horizontalLayout_4->addStretch();
    pushButton_readBack = FormParts::named<QPushButton>(dialog, QStringLiteral("pushButton_readBack"));
    horizontalLayout_4->addWidget(pushButton_readBack);
    verticalLayout_2->addLayout(horizontalLayout_4, 1);

    retranslateUi(dialog);
}

void ReadbackScreenParaDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(readbackText("Para Readback"));
    label->setText(readbackText("Send card:"));
    label_2->setText(readbackText("Port:"));
    label_3->setText(readbackText("Recv card:"));
    label_4->setText(readbackText("Para type:"));
    // Emptying the list first keeps a second call from doubling its eleven entries to twenty-two.
    // It also drops the current choice, and index 0 becomes current again.
    comboBox_paraType->clear();
    for (const char* type : {"Gloable parameter and version", "Screen parameter", "Routing data", "Brightness",
                             "Start coordinate", "End coordinate", "Column decoder 1K", "Column decoder 2K",
                             "Column decoder 3K", "Column decoder 4K", "Row decoder"})
        comboBox_paraType->addItem(readbackText(type));
    pushButton_readBack->setText(readbackText("Readback"));
}
