/*
 * Builds the grid test panel's widget tree and fills in its captions. setupUi() makes each widget
 * with the small helpers above it, keeps it in a member and places it in nested layouts: colours
 * on top, then the colour-change group, the distance group and the closing button. It calls
 * retranslateUi() last, because that function writes through the members, which are null until
 * setupUi() has set them.
 */
#include "GridTestSettingPanelForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Looked up under the form's own name, as every form's texts are.
QString gridText(const char* text)
{
    // When no installed translator knows the text, translate() returns it unchanged, so a missing
    // translation shows the English caption.
    return QCoreApplication::translate("Form", text);
}

using FormParts::named;

QLabel* rowLabel(QWidget* parent, const char* name, Qt::Alignment horizontal)
{
    auto* label = named<QLabel>(parent, QLatin1String(name));
    // Vertical centring is added for every label, so the caption lines up with the taller control
    // in its row; callers choose only left or right.
    label->setAlignment(horizontal | Qt::AlignVCenter);
    return label;
}

QToolButton* colourButton(QWidget* parent, const char* name)
{
    auto* button = named<QToolButton>(parent, QLatin1String(name));
    button->setMinimumSize(111, 31);
    // Expanding lets the buttons of a row share spare width, while Fixed keeps their height when
    // the panel is made taller.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QLineEdit* figureEdit(QWidget* parent, const char* name)
{
    auto* edit = named<QLineEdit>(parent, QLatin1String(name));
    // The same minimum height as the colour buttons; the width is left to the grid columns.
    edit->setMinimumHeight(31);
    return edit;
}

} // namespace

// Laid out by the texts, so each caption keeps its room in every language.
void GridTestSettingPanelForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("Form"));
    // Only a starting size: the layout raises the window's minimum when longer captions need more
    // room.
    form->resize(543, 334);
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(30, 10, 18, 3);

    auto* colours = new QGridLayout;
    // Qt's default tab order follows creation, so the buttons are made in the order they stand on
    // screen: 2, 4, 3, then the background button.
    label = rowLabel(form, "label", Qt::AlignLeft);
    toolButton_2 = colourButton(form, "toolButton_2");
    toolButton_4 = colourButton(form, "toolButton_4");
    toolButton_3 = colourButton(form, "toolButton_3");
    label_2 = rowLabel(form, "label_2", Qt::AlignLeft);
    toolButton = colourButton(form, "toolButton");
    colours->addWidget(label, 0, 0);
    colours->addWidget(toolButton_2, 0, 1);
    colours->addWidget(toolButton_4, 0, 2);
    colours->addWidget(toolButton_3, 0, 3);
    colours->addWidget(label_2, 1, 0);
    // Row 1, column 1, one row high and three columns wide: the background button lies under all
    // three line colour buttons.
    colours->addWidget(toolButton, 1, 1, 1, 3);
    colours->setHorizontalSpacing(30);
    colours->setVerticalSpacing(18);
    rows->addLayout(colours);

    groupBox = named<QGroupBox>(form, QStringLiteral("groupBox"));
    auto* vary = new QHBoxLayout(groupBox);
    // Radio buttons with the same parent exclude each other, so making groupBox the parent of all
    // three turns them into one choice.
    radioButton = named<QRadioButton>(groupBox, QStringLiteral("radioButton"));
    radioButton_3 = named<QRadioButton>(groupBox, QStringLiteral("radioButton_3"));
    radioButton_2 = named<QRadioButton>(groupBox, QStringLiteral("radioButton_2"));
    for (QRadioButton* button : {radioButton, radioButton_3, radioButton_2})
        vary->addWidget(button);
    rows->addWidget(groupBox);

    groupBox_2 = named<QGroupBox>(form, QStringLiteral("groupBox_2"));
    auto* space = new QGridLayout(groupBox_2);
    label_3 = rowLabel(groupBox_2, "label_3", Qt::AlignRight);
    lineEdit = figureEdit(groupBox_2, "lineEdit");
    label_4 = rowLabel(groupBox_2, "label_4", Qt::AlignRight);
    lineEdit_2 = figureEdit(groupBox_2, "lineEdit_2");
    space->addWidget(label_3, 0, 0);
    space->addWidget(lineEdit, 0, 1, 1, 4);
    space->addWidget(label_4, 1, 0);
    space->addWidget(lineEdit_2, 1, 1, 1, 4);
    // Made without a parent, since addLayout() below hands it to the group's grid.
    auto* lines = new QHBoxLayout;
    checkBox = named<QCheckBox>(groupBox_2, QStringLiteral("checkBox"));
    checkBox_2 = named<QCheckBox>(groupBox_2, QStringLiteral("checkBox_2"));
    checkBox_3 = named<QCheckBox>(groupBox_2, QStringLiteral("checkBox_3"));
    checkBox_4 = named<QCheckBox>(groupBox_2, QStringLiteral("checkBox_4"));
    for (QCheckBox* box : {checkBox, checkBox_2, checkBox_3, checkBox_4})
        lines->addWidget(box);
    // Spans columns 0 to 4: the label column plus the four that each edit covers.
    space->addLayout(lines, 2, 0, 1, 5);
    rows->addWidget(groupBox_2);

    auto* closing = new QHBoxLayout;
    pushButton = named<QPushButton>(form, QStringLiteral("pushButton"));
    pushButton->setMinimumSize(75, 31);
    // The stretch takes the spare width and so pushes the button to the right edge.
    closing->addStretch();
    closing->addWidget(pushButton);
    rows->addLayout(closing);
    retranslateUi(form);
}

// Writes captions only, so figures typed into the edits and the checked choices stay as they are.
// Needs setupUi() to have run.
void GridTestSettingPanelForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(gridText("Form"));
    label->setText(gridText("Color"));
    for (QToolButton* button : {toolButton_2, toolButton_4, toolButton_3, toolButton})
        button->setText(gridText("..."));
    label_2->setText(gridText("Background"));
    groupBox->setTitle(gridText("Color Change"));
    radioButton->setText(gridText("Single Color Vary"));
    // The member numbers do not follow the colour count: radioButton_3 is the two-colour choice
    // and radioButton_2 the three-colour one.
    radioButton_3->setText(gridText("Double Color Vary"));
    radioButton_2->setText(gridText("Three Color Vary"));
    groupBox_2->setTitle(gridText("Space"));
    label_3->setText(gridText("Distance"));
    label_4->setText(gridText("Time"));
    checkBox->setText(gridText("Transverse Line"));
    checkBox_2->setText(gridText("Vertical Line"));
    checkBox_3->setText(gridText("Left Slant Line"));
    checkBox_4->setText(gridText("Right Slant Line"));
    pushButton->setText(gridText("Ok"));
}
