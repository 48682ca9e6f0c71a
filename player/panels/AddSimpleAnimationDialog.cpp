/*
 * Builds a picture chooser in code, without a form file. The combo box holds the state: each entry
 * shows a short name and carries the full path as item data. The preview and the record sent on OK
 * both read that item data, so they refer to the same file. The constructor creates the widgets,
 * sets their texts, fills the list and loads the first preview before it connects the signals.
 */
#include "AddSimpleAnimationDialog.h"

#include "PanelResources.h"
#include "archive/ProgramFolder.h"
#include "runtime/GenerateUid.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const QSize kPreviewSize(192, 108);

} // namespace

// The order matters: setTexts() and fillPictures() use widgets that buildForm() creates, and the
// first preview needs a filled list.
AddSimpleAnimationDialog::AddSimpleAnimationDialog(QWidget* parent, const QString& pictureFolder)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);
    fillPictures(pictureFolder.isEmpty() ? getGifIconDirPath() : pictureFolder);
    // The activated signal comes only from a user's choice, not from filling the list, so the
    // first entry's preview has to be loaded by hand.
    slotCurrentImageChanged(comboBox_image->currentIndex());
    connect(comboBox_image, qOverload<int>(&QComboBox::activated), this,
            &AddSimpleAnimationDialog::slotCurrentImageChanged);
    connect(okBtn, &QPushButton::clicked, this, &AddSimpleAnimationDialog::slotAddOneSampleBackGround);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

const QStringList& AddSimpleAnimationDialog::builtInPictures()
{
    static const QStringList pictures{QStringLiteral("fire_shine.jpg")};
    return pictures;
}

void AddSimpleAnimationDialog::buildForm()
{
    setObjectName(QStringLiteral("AddSimpleAnimationDialog"));
    resize(254, 183);
    auto* gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout_2->addWidget(groupBox, 0, 0);

    auto* gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_2 = new QLabel(groupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 0, 0);
    comboBox_image = new QComboBox(groupBox);
    comboBox_image->setObjectName(QStringLiteral("comboBox_image"));
    gridLayout->addWidget(comboBox_image, 0, 1, 1, 3);
    label_image = new QLabel(groupBox);
    label_image->setObjectName(QStringLiteral("label_image"));
    label_image->setFixedSize(kPreviewSize);
    gridLayout->addWidget(label_image, 1, 1, 1, 3);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0, 1, 2);
    okBtn = new QPushButton(groupBox);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    gridLayout->addWidget(okBtn, 3, 2);
    cancelBtn = new QPushButton(groupBox);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    gridLayout->addWidget(cancelBtn, 3, 3);
}

void AddSimpleAnimationDialog::setTexts()
{
    setWindowTitle(tr("Simple Animation"));
    groupBox->setTitle(QString());
    label_2->setText(tr("Image:"));
    label_image->setText(QString());
    okBtn->setText(tr("OK"));
    cancelBtn->setText(tr("Cancel"));
}

void AddSimpleAnimationDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QDialog::changeEvent(event);
}

// Adds entries without checking that the files exist. For fire_shine.jpg the entry reads
// "fire_shine" and its data is the absolute path in native separators.
void AddSimpleAnimationDialog::fillPictures(const QString& folder)
{
    for (const QString& name : builtInPictures()) {
        const QFileInfo picture(QDir(folder), name);
        comboBox_image->addItem(picture.completeBaseName(), QDir::toNativeSeparators(picture.absoluteFilePath()));
    }
}

// Ignores the index it is given and reads the current entry instead, so the constructor's direct
// call and the signal work alike.
void AddSimpleAnimationDialog::slotCurrentImageChanged(int)
{
    // A picture that cannot be read shows an empty preview.
    const QImage picture(comboBox_image->currentData().toString());
    // The picture is stretched to exactly 192 x 108, whatever its own proportions. The null test
    // comes first because there is nothing to scale in an unreadable picture.
    label_image->setPixmap(picture.isNull() ? QPixmap()
                                            : QPixmap::fromImage(picture.scaled(kPreviewSize, Qt::IgnoreAspectRatio,
                                                                                Qt::FastTransformation)));
}

// Sends the record before accept(), so a directly connected receiver has finished with it by the
// time the dialog hides. The path goes out as UTF-8, and no check is made here that the picture
// can be read.
void AddSimpleAnimationDialog::slotAddOneSampleBackGround()
{
    WindowDataBackGroundEffect effect;
    effect.uid = newUid();
    effect.BackGroundMode = 1;
    effect.BackGroundGraphic = comboBox_image->currentData().toString().toStdString();
    emit signalAddSimpleGif(effect);
    accept();
}

#include "moc_AddSimpleAnimationDialog.cpp"
