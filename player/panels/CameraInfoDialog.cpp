/*
 * Builds a small modal choice: a combo box filled by the caller, a red note, and OK and Cancel
 * wired to the dialog's result. The texts are set apart from the controls so that a language
 * change can repeat them, and the fixed size is worked out again each time.
 */
#include "CameraInfoDialog.h"

#include "Form.h"
#include "PanelResources.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString cameraText(const char* text)
{
    // The class has no Q_OBJECT, so its own tr() would search the base class's context; naming the
    // context here makes the lookup find this dialog's texts.
    return QCoreApplication::translate("CameraInfoDialog", text);
}

} // namespace

CameraInfoDialog::CameraInfoDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);
    connect(pBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(pBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CameraInfoDialog::buildForm()
{
    setObjectName(QStringLiteral("CameraInfoDialog"));
    resize(414, 131);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 0, 0);
    comBox_cameraInfo = new QComboBox(this);
    comBox_cameraInfo->setObjectName(QStringLiteral("comBox_cameraInfo"));
    gridLayout->addWidget(comBox_cameraInfo, 0, 1, 1, 3);

    label_note = new QLabel(this);
    label_note->setObjectName(QStringLiteral("label_note"));
    label_note->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    gridLayout->addWidget(label_note, 1, 0, 1, 4);

    // Two expanding spacers take up columns 0 and 1, which pushes the buttons to the right.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    pBtn_OK = new QPushButton(this);
    pBtn_OK->setObjectName(QStringLiteral("pBtn_OK"));
    gridLayout->addWidget(pBtn_OK, 2, 2);
    pBtn_Cancel = new QPushButton(this);
    pBtn_Cancel->setObjectName(QStringLiteral("pBtn_Cancel"));
    gridLayout->addWidget(pBtn_Cancel, 2, 3);
}

void CameraInfoDialog::setTexts()
{
    setWindowTitle(cameraText("CameraInfoDialog"));
    label->setText(cameraText("Camera Device Info:"));
    label_note->setText(
        cameraText("Note: When using this function, please exit the video input device \nmanufacturers own software."));
    pBtn_OK->setText(cameraText("OK"));
    pBtn_Cancel->setText(cameraText("Cancel"));
    // Its own size, or larger where the texts of the language shown need it
    // (measured anew: a new language changes the texts after the first showing).
    Form::refit(this);
    // The larger of each dimension counts: a hint of 450 by 120 gives 450 by 131.
    setFixedSize(QSize(414, 131).expandedTo(minimumSizeHint()));
}

void CameraInfoDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QDialog::changeEvent(event);
}

void CameraInfoDialog::setCameraList(const QStringList& names)
{
    // Clearing first makes a second call replace the list instead of extending it. Filling the
    // empty box selects its first name, so OK without a choice yields that one.
    comBox_cameraInfo->clear();
    comBox_cameraInfo->addItems(names);
}

QString CameraInfoDialog::currentCamera() const
{
    // The choice is known by its name alone; two devices with equal names can't be told apart.
    return comBox_cameraInfo->currentText();
}
