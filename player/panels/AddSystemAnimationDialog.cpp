/*
 * Lets the user tick several animations and sends one record for each ticked one. A static table
 * drives everything: its order fixes the index that ties a check box, its thumbnail and its file
 * path together in three parallel lists. buildForm() fills the first two lists and
 * startThumbnails() the third, so they must run in that order. On OK, the ticked indexes are
 * turned into paths, with a video preferred over the GIF where one is found.
 */
#include "AddSystemAnimationDialog.h"

#include "PanelResources.h"
#include "archive/ProgramFolder.h"
#include "clickedLabel.h"
#include "runtime/GenerateUid.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMovie>
#include <QPushButton>
#include <QSpacerItem>

#include <iterator>

namespace {

const QSize kThumbnailSize(80, 45);
// Divides a table index into a row: 0 to 2 give row 0, and 3 to 5 give row 1.
constexpr int kPerRow = 3;

// One row of the table: the object names for the two widgets, then the file name used both in the
// GIF folder and in the resources.
struct AnimationEntry {
    const char* checkBox;
    const char* thumbnail;
    const char* file;
};

// The position here is the index used throughout the dialog, and it is also the order in which OK
// sends the records.
const AnimationEntry kAnimations[] = {
    {"sBtn_man", "label_man", "chakra.gif"},
    {"sBtn_buttyfly", "label_butterfly", "flame_trails.gif"},
    {"sBtn_music", "label_music", "GoldStreaks.gif"},
    {"sBtn_shine", "label_shine", "organic_flow.gif"},
    {"sBtn_star", "label_star", "rainbow_trails.gif"},
    {"sBtn_sky", "label_sky", "ribbon_breeze.gif"},
};

} // namespace

AddSystemAnimationDialog::AddSystemAnimationDialog(QWidget* parent, const QString& gifFolder,
                                                   const QString& mediaFolder)
    : QDialog(parent)
    , m_mediaFolder(mediaFolder)
{
    // Comes before startThumbnails(), which opens its movies from ":/" resource paths.
    ensurePanelResources();
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);
    // Its own size, or larger where the thumbnails and their boxes need it.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    startThumbnails(gifFolder.isEmpty() ? getGifIconDirPath() : gifFolder);
    connect(okBtn, &QPushButton::clicked, this, &AddSystemAnimationDialog::slotAddOneSystemGif);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The list is built from the table on the first call and kept, so the names exist in one place
// only and the returned reference stays valid.
const QStringList& AddSystemAnimationDialog::builtInAnimations()
{
    static const QStringList files = [] {
        QStringList names;
        for (const AnimationEntry& entry : kAnimations)
            names << QLatin1String(entry.file);
        return names;
    }();
    return files;
}

void AddSystemAnimationDialog::buildForm()
{
    setObjectName(QStringLiteral("AddSystemAnimationDialog"));
    resize(349, 167);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setStyleSheet(QStringLiteral("QLabel{\nbackground-color: rgb(85, 170, 0);\n}\n"));
    gridLayout->addWidget(groupBox, 1, 0, 1, 3);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    okBtn = new QPushButton(this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    gridLayout->addWidget(okBtn, 3, 1);
    cancelBtn = new QPushButton(this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    gridLayout->addWidget(cancelBtn, 3, 2);

    auto* gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Two rows of three hold exactly six entries. A seventh table entry would give i / kPerRow = 2
    // and index past this array, so a longer table needs another row here.
    QHBoxLayout* rows[] = {new QHBoxLayout, new QHBoxLayout};
    rows[0]->setObjectName(QStringLiteral("horizontalLayout"));
    rows[1]->setObjectName(QStringLiteral("horizontalLayout_2"));
    gridLayout_2->addLayout(rows[0], 0, 0);
    gridLayout_2->addLayout(rows[1], 1, 0);
    for (int i = 0; i < int(std::size(kAnimations)); ++i) {
        auto* box = new QCheckBox(groupBox);
        box->setObjectName(QLatin1String(kAnimations[i].checkBox));
        box->setMaximumWidth(15);
        auto* thumbnail = new clickedLabel(groupBox);
        thumbnail->setObjectName(QLatin1String(kAnimations[i].thumbnail));
        thumbnail->setFixedSize(kThumbnailSize);
        rows[i / kPerRow]->addWidget(box);
        rows[i / kPerRow]->addWidget(thumbnail);
        // Both lists grow in the same pass, which keeps a box and its thumbnail at the same index.
        m_checkBoxes << box;
        m_thumbnails << thumbnail;
    }
}

void AddSystemAnimationDialog::setTexts()
{
    setWindowTitle(tr("System Animation"));
    groupBox->setTitle(QString());
    for (QCheckBox* box : m_checkBoxes)
        box->setText(QString());
    for (clickedLabel* thumbnail : m_thumbnails)
        thumbnail->setText(QString());
    okBtn->setText(tr("OK"));
    cancelBtn->setText(tr("Cancel"));
}

void AddSystemAnimationDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QDialog::changeEvent(event);
}

// Meant to run once, after buildForm(): a second run would append the paths again and connect each
// click twice, so that one click would toggle a box twice and leave it unchanged.
void AddSystemAnimationDialog::startThumbnails(const QString& gifFolder)
{
    for (int i = 0; i < m_thumbnails.size(); ++i) {
        const QString file = builtInAnimations().at(i);
        m_animationPaths << QDir::toNativeSeparators(QFileInfo(QDir(gifFolder), file).absoluteFilePath());
        connect(m_thumbnails.at(i), &clickedLabel::clicked, this, &AddSystemAnimationDialog::slotGifLabelClicked);
        // The thumbnail plays from the resources while the stored path points into the GIF folder,
        // so a preview can run even when the file on disk is absent. The dialog is the movie's
        // parent and deletes it.
        auto* movie = new QMovie(QStringLiteral(":/main_page/gifIcon/") + file, QByteArray(), this);
        movie->setScaledSize(kThumbnailSize);
        m_checkBoxes.at(i)->setToolTip(m_animationPaths.at(i));
        m_thumbnails.at(i)->setMovie(movie);
        movie->start();
    }
}

void AddSystemAnimationDialog::clearGifSelection()
{
    for (QCheckBox* box : m_checkBoxes)
        box->setChecked(false);
}

// Finds the clicked thumbnail through sender(), so it works only as a slot. Called directly, there
// is no sender, the index is -1 and nothing is toggled.
void AddSystemAnimationDialog::slotGifLabelClicked()
{
    const int index = m_thumbnails.indexOf(qobject_cast<clickedLabel*>(sender()));
    if (index >= 0)
        m_checkBoxes.at(index)->toggle();
}

QString AddSystemAnimationDialog::resolvedAnimationPath(const QString& gifPath) const
{
    // Without the GIF the path is returned unchanged, even if a matching video exists.
    if (!QFileInfo::exists(gifPath))
        return gifPath;
    const QString folder = m_mediaFolder.isEmpty() ? getMediaLibDirPath() : m_mediaFolder;
    // For example, flame_trails.gif leads to flame_trails.mp4 in the media folder. baseName() cuts
    // at the first dot, so "a.b.gif" would look for "a.mp4".
    const QFileInfo video(QDir(folder), QFileInfo(gifPath).baseName() + QStringLiteral(".mp4"));
    return video.exists() ? QDir::toNativeSeparators(video.absoluteFilePath()) : gifPath;
}

// Files are looked up at this moment, so a video added since the dialog was made is found. With
// nothing ticked no record is sent, yet the dialog still closes as accepted. The ticks are left as
// they are; clearGifSelection() resets them.
void AddSystemAnimationDialog::slotAddOneSystemGif()
{
    for (int i = 0; i < m_checkBoxes.size(); ++i) {
        if (!m_checkBoxes.at(i)->isChecked())
            continue;
        WindowDataBackGroundEffect effect;
        effect.uid = newUid();
        effect.BackGroundMode = 2;
        effect.BackGroundGifFilePath = resolvedAnimationPath(m_animationPaths.at(i)).toStdString();
        emit signalAddSysGif(effect);
    }
    accept();
}

#include "moc_AddSystemAnimationDialog.cpp"
