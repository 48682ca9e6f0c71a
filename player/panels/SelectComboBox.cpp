/*
 * Keeps the chosen picture path and the combo's entries in step. A user's choice arrives in
 * slotCurrentIndexChanged, which clears the picture, opens the chooser or confirms the picture
 * already set. The path is updated before the signal goes out, so a receiver can read
 * backImagePath() at once.
 */
#include "SelectComboBox.h"

#include <QDir>
#include <QSignalBlocker>
#include <QStandardPaths>

SelectComboBox::SelectComboBox(QWidget* parent)
    : QComboBox(parent)
    , startFolder_(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
{
    addItem(tr("No Background Picture"));
    addItem(tr("Select Background Picture ..."));
    // activated comes only from the user; setting the index from code does not fire it.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &SelectComboBox::slotCurrentIndexChanged);
}

void SelectComboBox::slotCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    if (index == 0) {
        removePictureItem();
        backImagePath_.clear();
        emit signalNoneBackgroundImage(true);
    } else if (index == 1) {
        choosePicture();
    } else {
        // Picking the picture entry again leaves the path as it is but still emits.
        emit signalNoneBackgroundImage(false);
    }
}

void SelectComboBox::choosePicture()
{
    const QString chosen = dialogs_->openFileName(nullptr, QObject::tr("Select Image"), startFolder_,
                                                  QObject::tr("Image Files (*.jpeg *.jpg *.bmp *.png)"));
    if (!chosen.isEmpty()) {
        backImagePath_ = QDir::toNativeSeparators(chosen);
        showPictureItem(chosen);
        emit signalNoneBackgroundImage(false);
    } else if (backImagePath_.isEmpty()) {
        // After a cancelled chooser the combo stands on the "Select" entry, so it has to be moved
        // back by hand.
        setCurrentIndex(0);
        emit signalNoneBackgroundImage(true);
    } else {
        // Cancelling keeps the earlier picture and returns to its entry.
        showPictureItem(backImagePath_);
        emit signalNoneBackgroundImage(false);
    }
}

void SelectComboBox::slotBackImagePathChanged(QString path)
{
    // Also holds back the combo's own index signals while entries change.
    const QSignalBlocker blocker(this);
    backImagePath_ = QDir::toNativeSeparators(path);
    if (path.isEmpty()) {
        removePictureItem();
        setCurrentIndex(0);
    } else {
        showPictureItem(path);
    }
}

void SelectComboBox::showPictureItem(const QString& text)
{
    // Reusing the entry makes a second picture replace the first instead of adding a fourth line.
    if (count() > kPictureItem)
        setItemText(kPictureItem, text);
    else
        addItem(text);
    setCurrentIndex(kPictureItem);
}

void SelectComboBox::removePictureItem()
{
    if (count() == kPictureItem + 1)
        removeItem(kPictureItem);
}

#include "moc_SelectComboBox.cpp"
