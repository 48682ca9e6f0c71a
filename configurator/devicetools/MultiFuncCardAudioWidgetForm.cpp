/*
 * Builds the audio panel's widgets and layouts and gives them their texts. setupUi creates
 * everything below the panel and ends with retranslateUi, which the panel calls again on a
 * language change, since it only sets texts on widgets that already exist.
 */
#include "MultiFuncCardAudioWidgetForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Looks the text up under the panel's class name, the context tr() inside that class uses, so both
// find their entries in one place of a translation file.
QString audioText(const char* text)
{
    return QCoreApplication::translate("MultiFuncCardAudioWidget", text);
}

QPushButton* audioButton(QWidget* parent, const char* name)
{
    return FormParts::button(parent, QLatin1String(name), 30, 75);
}

// The policy applies to the width: Fixed keeps a gap of 20 pixels, while Expanding takes up what
// the row has left and so pushes the other items to the left.
QSpacerItem* audioSpacer(QSizePolicy::Policy policy)
{
    return new QSpacerItem(20, 20, policy, QSizePolicy::Minimum);
}

} // namespace

void MultiFuncCardAudioWidgetForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("MultiFuncCardAudioWidget"));
    panel->resize(454, 200);
    gridLayout_3 = new QGridLayout(panel);
    groupBox_MultiFuncCard = FormParts::named<QGroupBox>(panel, QStringLiteral("groupBox_MultiFuncCard"));
    gridLayout = new QGridLayout(groupBox_MultiFuncCard);
    horizontalLayout_2 = new QHBoxLayout;
    label_7 = FormParts::named<QLabel>(groupBox_MultiFuncCard, QStringLiteral("label_7"));
    MFCAudioStatus = FormParts::named<QLabel>(groupBox_MultiFuncCard, QStringLiteral("MFCAudioStatus"));
    MFCAudioStatus->setFixedSize(25, 25);
    pBtn_MFC_Open = audioButton(groupBox_MultiFuncCard, "pBtn_MFC_Open");
    pBtn_MFC_Close = audioButton(groupBox_MultiFuncCard, "pBtn_MFC_Close");
    horizontalLayout_2->addWidget(label_7);
    horizontalLayout_2->addWidget(MFCAudioStatus);
    horizontalLayout_2->addItem(audioSpacer(QSizePolicy::Fixed));
    horizontalLayout_2->addWidget(pBtn_MFC_Open);
    horizontalLayout_2->addItem(audioSpacer(QSizePolicy::Fixed));
    horizontalLayout_2->addWidget(pBtn_MFC_Close);
    horizontalLayout_2->addItem(audioSpacer(QSizePolicy::Expanding));
    gridLayout->addLayout(horizontalLayout_2, 0, 0);
    gridLayout_3->addWidget(groupBox_MultiFuncCard, 0, 0);
    // An expanding row below the group box takes the spare height, so the box stays at the top of
    // the panel.
    gridLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    retranslateUi(panel);
}

void MultiFuncCardAudioWidgetForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(audioText("Form"));
    groupBox_MultiFuncCard->setTitle(audioText("MultiFuncCard"));
    label_7->setText(audioText("Audio Status:"));
    pBtn_MFC_Open->setText(audioText("open"));
    pBtn_MFC_Close->setText(audioText("close"));
}
