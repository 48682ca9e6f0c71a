/*
 * Builds the widgets of a two-tab test panel and gives them their texts. One set of helpers builds
 * both tabs; a table of object names per tab carries what differs, and the differing captions come
 * in as arguments when the texts are set. setupUi creates the widgets and stores their pointers in
 * the form struct, then runs retranslateUi, which sets texts, titles and shortcuts. retranslateUi
 * can therefore run again after a language change, but not before setupUi, since it uses the
 * stored pointers unchecked.
 */
#include "ProductTestForm.h"

#include "ConfiguratorWidgetResources.h"
#include "FormParts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Looks the text up in the "ProductTest" translation context. A text without a translation comes
// back as it is, so the captions in the code double as lookup keys.
QString productText(const char* text)
{
    return QCoreApplication::translate("ProductTest", text);
}

// The object names that differ between the two tabs.
struct TabNames {
    const char* tab;
    const char* topRow;
    const char* oneKey;
    const char* findOrApply;
    const char* communication;
    const char* quick;
    const char* longTime;
    const char* colourRow;
    const char* colourTest;
    const char* patterns;
    const char* patternLabels[3];
    // Goes into the grid's name and into the name of each radio button, as in
    // "Pure_send_Red_radioButton"; a new spelling renames all twelve buttons of the tab.
    const char* radioInfix;
};

const TabNames kSendNames{"sendcard_tab", "horizontalLayout", "btn_oneKey_sendCard", "btn_findSendCard", "groupBox",
                          "btn_quick_sendCard", "btn_longTime_sendCard", "groupBox_2", "btn_colorTest_sendCard",
                          "groupBox_7", {"label", "label_4", "label_3"}, "send"};
const TabNames kReceiveNames{"receive_tab", "horizontalLayout_7", "btn_oneKey_recvCard", "btn_applyPara_recvCard",
                             "groupBox_3", "btn_quick_recvCard", "btn_longTime_recvCard", "groupBox_5",
                             "btn_colorTest_recvCard", "groupBox_6", {"label_2", "label_6", "label_5"}, "Recev"};

// The order matches ProductTestCardTab::Pattern, because the loop index picks both the name and
// the slot in patternButtons.
const char* const kPatternNames[] = {"Pure", "Dalm", "Grid"};
// In the order of ProductTestCardTab::Colour. The words serve twice, as part of the object names
// and as the captions to translate, so a change here touches both.
const char* const kColourNames[] = {"Red", "Green", "Blue", "White"};

QPushButton* cardButton(QWidget* parent, const char* name)
{
    auto* button = FormParts::named<QPushButton>(parent, QLatin1String(name));
    // Expanding vertically lets the button fill the height its row gets from the stretch factors;
    // a push button's default policy would keep it at its hint height.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    return button;
}

// After the text, which would replace it with its mnemonic.
void setCaption(QPushButton* button, const char* text, const char* shortcut)
{
    button->setText(productText(text));
    // The shortcut text is translated too. With a null one the button keeps what setText made of
    // the caption: a mnemonic if it holds an ampersand, else no shortcut.
    if (shortcut)
        button->setShortcut(QKeySequence(productText(shortcut)));
}

// Fills three grid rows, each with a label in column 0 and four radio buttons in columns 1 to 4.
// All twelve buttons share the parent tab.patterns, and radio buttons of one parent exclude each
// other, so a tab has at most one pattern chosen and the other tab is not affected. Moving a row
// into a box of its own would split the group.
void buildPatternGrid(ProductTestCardTab& tab, const TabNames& names)
{
    tab.patterns = FormParts::named<QGroupBox>(tab.colourRow, QLatin1String(names.patterns));
    tab.patternGrid = new QGridLayout(tab.patterns);
    tab.patternGrid->setObjectName(QStringLiteral("gridLayout_%1").arg(QLatin1String(names.radioInfix)));
    for (int pattern = 0; pattern < 3; ++pattern) {
        QLabel* label = FormParts::named<QLabel>(tab.patterns, QLatin1String(names.patternLabels[pattern]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tab.patternLabels[pattern] = label;
        tab.patternGrid->addWidget(label, pattern, 0);
        for (int colour = 0; colour < 4; ++colour) {
            // Pattern 2 with colour 3 on the sending tab gives "Grid_send_White_radioButton",
            // placed in row 2, column 4.
            const QString name = QStringLiteral("%1_%2_%3_radioButton")
                                     .arg(QLatin1String(kPatternNames[pattern]), QLatin1String(names.radioInfix),
                                          QLatin1String(kColourNames[colour]));
            auto* button = FormParts::named<QRadioButton>(tab.patterns, name);
            tab.patternButtons[pattern][colour] = button;
            tab.patternGrid->addWidget(button, pattern, colour + 1);
        }
    }
}

void buildCardTab(QTabWidget* tabs, ProductTestCardTab& tab, const TabNames& names)
{
    // Made without a parent; addTab at the end hands the page to the tab widget, which then owns
    // it.
    tab.tab = FormParts::named<QWidget>(nullptr, QLatin1String(names.tab));
    auto* column = new QVBoxLayout(tab.tab);

    tab.topRow = new QHBoxLayout;
    tab.topRow->setObjectName(QLatin1String(names.topRow));
    tab.topRow->setSpacing(20);
    // Left and right become 20, while top and bottom keep the values the layout already has.
    tab.topRow->setContentsMargins(20, tab.topRow->contentsMargins().top(), 20, tab.topRow->contentsMargins().bottom());
    tab.oneKey = cardButton(tab.tab, names.oneKey);
    tab.findOrApply = cardButton(tab.tab, names.findOrApply);
    tab.communication = FormParts::named<QGroupBox>(tab.tab, QLatin1String(names.communication));
    auto* communicationRow = new QHBoxLayout(tab.communication);
    tab.quick = cardButton(tab.communication, names.quick);
    tab.longTime = cardButton(tab.communication, names.longTime);
    communicationRow->addWidget(tab.quick);
    communicationRow->addWidget(tab.longTime);
    // The group box holds two buttons, so it gets twice the stretch of a single one and the four
    // buttons come out about equally wide.
    tab.topRow->addWidget(tab.oneKey, 1);
    tab.topRow->addWidget(tab.findOrApply, 1);
    tab.topRow->addWidget(tab.communication, 2);
    column->addLayout(tab.topRow, 2);

    tab.colourRow = FormParts::named<QGroupBox>(tab.tab, QLatin1String(names.colourRow));
    auto* colourLayout = new QHBoxLayout(tab.colourRow);
    tab.colourTest = cardButton(tab.colourRow, names.colourTest);
    buildPatternGrid(tab, names);
    colourLayout->addWidget(tab.colourTest, 30);
    colourLayout->addWidget(tab.patterns, 80);
    column->addWidget(tab.colourRow, 3);

    tabs->addTab(tab.tab, QString());
}

void translateCardTab(QTabWidget* tabs, ProductTestCardTab& tab, const char* title, const char* findOrApply)
{
    // The index is looked up from the page, so the titles stay right if the tab order changes.
    tabs->setTabText(tabs->indexOf(tab.tab), productText(title));
    setCaption(tab.oneKey, "OneKeyTest\nEnter", "Return");
    setCaption(tab.findOrApply, findOrApply, "Space");
    tab.communication->setTitle(productText("CommunicationTest"));
    setCaption(tab.quick, "Quick Tests\nCtrl+B", "Space");
    setCaption(tab.longTime, "Long Time Test\nCtrl+G", "Space");
    tab.colourRow->setTitle(QString());
    setCaption(tab.colourTest, "Color Test\nCtrl+T", nullptr);
    tab.patterns->setTitle(QString());
    const char* const rowTexts[] = {"PureColor:", "Dalm:", "Grid:"};
    for (int pattern = 0; pattern < 3; ++pattern) {
        tab.patternLabels[pattern]->setText(productText(rowTexts[pattern]));
        for (int colour = 0; colour < 4; ++colour)
            tab.patternButtons[pattern][colour]->setText(productText(kColourNames[colour]));
    }
}

} // namespace

void ProductTestForm::setupUi(QWidget* form)
{
    // Comes before the icon, since a ":/" path resolves only once its resources are registered.
    initConfiguratorWidgetResources();
    form->setObjectName(QStringLiteral("ProductTest"));
    form->resize(616, 669);
    form->setWindowIcon(QIcon(QStringLiteral(":/images/logo.png")));
    verticalLayout_4 = new QVBoxLayout(form);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));

    tabWidget = FormParts::named<QTabWidget>(form, QStringLiteral("tabWidget"));
    // The order of these two calls fixes the tab indexes: 0 sending, 1 receiving.
    buildCardTab(tabWidget, sendcard, kSendNames);
    buildCardTab(tabWidget, receive, kReceiveNames);
    verticalLayout_4->addWidget(tabWidget);

    auto* fileRow = new QHBoxLayout;
    attr_file_label = FormParts::named<QLabel>(form, QStringLiteral("attr_file_label"));
    attr_file_label->setTextFormat(Qt::RichText);
    lineEdit = FormParts::named<QLineEdit>(form, QStringLiteral("lineEdit"));
    lineEdit->setReadOnly(true);
    btn_loadFile = FormParts::named<QToolButton>(form, QStringLiteral("btn_loadFile"));
    fileRow->addWidget(attr_file_label);
    fileRow->addWidget(lineEdit);
    fileRow->addWidget(btn_loadFile);
    verticalLayout_4->addLayout(fileRow);

    msg_label = FormParts::named<QLabel>(form, QStringLiteral("msg_label"));
    msg_label->setTextFormat(Qt::RichText);
    verticalLayout_4->addWidget(msg_label);

    auto* messageRow = new QHBoxLayout;
    msg_plainTextEdit = FormParts::named<QPlainTextEdit>(form, QStringLiteral("msg_plainTextEdit"));
    msg_plainTextEdit->setReadOnly(true);
    // The user can't type here, so an undo history would only cost memory as messages are added.
    msg_plainTextEdit->setUndoRedoEnabled(false);
    msg_plainTextEdit->setBackgroundVisible(false);
    messageRow->addWidget(msg_plainTextEdit, 8);

    auto* resultColumn = new QVBoxLayout;
    widget = FormParts::named<QWidget>(form, QStringLiteral("widget"));
    auto* resultLayout = new QVBoxLayout(widget);
    label_10 = FormParts::named<QLabel>(widget, QStringLiteral("label_10"));
    frame = FormParts::named<QFrame>(widget, QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* lampLayout = new QVBoxLayout(frame);
    lab_result = FormParts::named<QLabel>(frame, QStringLiteral("lab_result"));
    lampLayout->addWidget(lab_result);
    resultLayout->addWidget(label_10, 1);
    resultLayout->addWidget(frame, 5);
    Close_Btn = FormParts::named<QPushButton>(form, QStringLiteral("Close_Btn"));
    resultColumn->addWidget(widget, 7);
    resultColumn->addWidget(Close_Btn, 3);
    messageRow->addLayout(resultColumn, 2);
    verticalLayout_4->addLayout(messageRow);

    retranslateUi(form);
    // Opens on the receiving tab, index 1.
    tabWidget->setCurrentIndex(1);
}

// Leaves the path in lineEdit, the messages and lab_result alone, so a language change loses none
// of them.
void ProductTestForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(productText("ProductTest"));
    translateCardTab(tabWidget, sendcard, "SendingCard", "FindCardAndApply\nCtrl+D");
    translateCardTab(tabWidget, receive, "ReceivingCard", "Apply parameter\nCtrl+D");
    attr_file_label->setText(productText("<html><head/><body><p>Parameter file:</p></body></html>"));
    btn_loadFile->setText(productText("Selection"));
    msg_label->setText(productText("<html><head/><body><p>Message</p></body></html>"));
    label_10->setText(productText("Comm Test Result"));
    Close_Btn->setText(productText("Close"));
}
