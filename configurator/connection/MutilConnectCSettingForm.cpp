/*
 * Lays out the controls of the multi-screen map: two framed groups side by side, with the tab
 * widget below. setupUi creates everything and hands over to retranslateUi for the texts, which
 * needs all the pointers set. No signals are connected and no screen counts filled in here; the
 * owning widget does both afterwards.
 */
#include "MutilConnectCSettingForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString mapText(const char* text)
{
    return QCoreApplication::translate("MutilConnectCSetting", text);
}

// Makes one of the two framed groups with an empty row layout in it.
QFrame* framedHalf(QWidget* map, const QString& name)
{
    auto* frame = FormParts::named<QFrame>(map, name);
    frame->setFrameShape(QFrame::StyledPanel);
    // The frame owns the layout and returns it from layout(), so the pointer need not be kept.
    new QHBoxLayout(frame);
    return frame;
}

} // namespace

void MutilConnectCSettingForm::setupUi(QWidget* map)
{
    using FormParts::named;
    map->setObjectName("MutilConnectCSetting");
    auto* column = new QVBoxLayout(map);
    auto* top = new QHBoxLayout;

    QFrame* left = framedHalf(map, "frame_type");
    labelScreenNum_2 = named<QLabel>(left, "labelScreenNum_2");
    radioButton_standard = named<QRadioButton>(left, "radioButton_standard");
    radioButton_complex = named<QRadioButton>(left, "radioButton_complex");
    // The list type is spelled out because the pointers are of different classes, from which no
    // common element type could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{labelScreenNum_2, radioButton_standard, radioButton_complex})
        left->layout()->addWidget(control);

    QFrame* right = framedHalf(map, "frame_count");
    labelScreenNum = named<QLabel>(right, "labelScreenNum");
    comboxScreenCountSetting = named<QComboBox>(right, "comboxScreenCountSetting");
    btnScreenCountSetting = named<QPushButton>(right, "btnScreenCountSetting");
    checkBoxDisplayConnect = named<QCheckBox>(right, "checkBoxDisplayConnect");
    for (QWidget* control : std::initializer_list<QWidget*>{labelScreenNum, comboxScreenCountSetting,
                                                            btnScreenCountSetting, checkBoxDisplayConnect})
        right->layout()->addWidget(control);

    // Equal stretch factors share the spare width evenly between the two groups.
    top->addWidget(left, 1);
    top->addWidget(right, 1);
    tabWidget = named<QTabWidget>(map, "tabWidget");
    // The factors 5 and 80 give nearly all spare height to the tabs: of 850 freely shared pixels
    // the row would get 50 and the tabs 800.
    column->addLayout(top, 5);
    column->addWidget(tabWidget, 80);
    retranslateUi(map);
}

// Sets texts only, so it can be called again after a change of language.
void MutilConnectCSettingForm::retranslateUi(QWidget* map)
{
    map->setWindowTitle(mapText("MutilConnectCSetting"));
    labelScreenNum_2->setText(mapText("Screen Type:"));
    radioButton_standard->setText(mapText("Standard Screen"));
    radioButton_complex->setText(mapText("Complex Screen"));
    labelScreenNum->setText(mapText("Screen Num:"));
    btnScreenCountSetting->setText(mapText("Config"));
    checkBoxDisplayConnect->setText(mapText("DisplayConnect"));
}
