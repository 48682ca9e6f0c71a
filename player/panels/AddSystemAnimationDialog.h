#pragma once

#include "BackgroundEffectMetaType.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QPushButton;
class clickedLabel;

// Shows the six built-in background animations as running 80 x 45 thumbnails, played
// from the program's resources, each with a check box; a click on a thumbnail ticks
// or unticks its box. OK announces one background effect of mode 2 for every ticked
// animation, in list order, each with a fresh uid, and hides the dialog. The file of
// an animation is its GIF in the "gifIcon" folder, or the video of the same base name
// with ".mp4" in the media library folder when both exist. It never touches the
// program model. The thumbnails keep playing while the dialog exists.
class AddSystemAnimationDialog : public QDialog {
    Q_OBJECT
public:
    // gifFolder and mediaFolder default to the program's "gifIcon" and "DAZavuzAvi" folders.
    explicit AddSystemAnimationDialog(QWidget* parent = nullptr, const QString& gifFolder = QString(),
                                      const QString& mediaFolder = QString());

    // The names of the built-in animation files, in list order.
    static const QStringList& builtInAnimations();
    // Unticks every animation.
    void clearGifSelection();

signals:
    void signalAddSysGif(WindowDataBackGroundEffect effect);

public slots:
    void slotAddOneSystemGif();
    void slotGifLabelClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();
    void startThumbnails(const QString& gifFolder);
    // The GIF's path, or the video that stands in for it (see the class comment).
    QString resolvedAnimationPath(const QString& gifPath) const;

    QGroupBox* groupBox = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
    QString m_mediaFolder;
    // Six entries each, in the order of builtInAnimations().
    QList<QCheckBox*> m_checkBoxes;
    QList<clickedLabel*> m_thumbnails;
    QStringList m_animationPaths;
};
