#include "GridTestSettingPanelForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Looked up under the form's own name, as every form's texts are.
QString gridText(const char* text)
{
    return QCoreApplication::translate("Form", text);
}

using FormParts::placed;

QLabel* placedLabel(QWidget* parent, const char* name, const QRect& geometry, Qt::Alignment horizontal)
{
    auto* label = placed<QLabel>(parent, QLatin1String(name), geometry);
    label->setAlignment(horizontal | Qt::AlignVCenter);
    return label;
}

} // namespace

void GridTestSettingPanelForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("Form"));
    form->resize(543, 334);
    label = placedLabel(form, "label", QRect(30, 20, 71, 20), Qt::AlignLeft);
    toolButton_2 = placed<QToolButton>(form, "toolButton_2", QRect(110, 10, 111, 31));
    toolButton_4 = placed<QToolButton>(form, "toolButton_4", QRect(260, 10, 111, 31));
    toolButton_3 = placed<QToolButton>(form, "toolButton_3", QRect(410, 10, 111, 31));
    label_2 = placedLabel(form, "label_2", QRect(30, 60, 71, 31), Qt::AlignLeft);
    toolButton = placed<QToolButton>(form, "toolButton", QRect(110, 60, 411, 31));

    groupBox = placed<QGroupBox>(form, "groupBox", QRect(30, 110, 491, 41));
    radioButton = placed<QRadioButton>(groupBox, "radioButton", QRect(20, 20, 121, 16));
    radioButton_3 = placed<QRadioButton>(groupBox, "radioButton_3", QRect(160, 20, 121, 16));
    radioButton_2 = placed<QRadioButton>(groupBox, "radioButton_2", QRect(300, 20, 121, 16));

    groupBox_2 = placed<QGroupBox>(form, "groupBox_2", QRect(30, 170, 491, 121));
    label_3 = placedLabel(groupBox_2, "label_3", QRect(20, 20, 54, 31), Qt::AlignRight);
    lineEdit = placed<QLineEdit>(groupBox_2, "lineEdit", QRect(90, 20, 371, 31));
    label_4 = placedLabel(groupBox_2, "label_4", QRect(20, 60, 54, 31), Qt::AlignRight);
    lineEdit_2 = placed<QLineEdit>(groupBox_2, "lineEdit_2", QRect(90, 60, 371, 31));
    checkBox = placed<QCheckBox>(groupBox_2, "checkBox", QRect(20, 100, 111, 16));
    checkBox_2 = placed<QCheckBox>(groupBox_2, "checkBox_2", QRect(140, 100, 101, 16));
    checkBox_3 = placed<QCheckBox>(groupBox_2, "checkBox_3", QRect(250, 100, 111, 16));
    checkBox_4 = placed<QCheckBox>(groupBox_2, "checkBox_4", QRect(370, 100, 121, 16));

    pushButton = placed<QPushButton>(form, "pushButton", QRect(450, 300, 75, 31));
    retranslateUi(form);
}

void GridTestSettingPanelForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(gridText("Form"));
    label->setText(gridText("Color"));
    for (QToolButton* button : {toolButton_2, toolButton_4, toolButton_3, toolButton})
        button->setText(gridText("..."));
    label_2->setText(gridText("Background"));
    groupBox->setTitle(gridText("Color Change"));
    radioButton->setText(gridText("Single Color Vary"));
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
