#pragma once

#include "BackgroundEffectMetaType.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Offers the built-in background pictures of the program's "gifIcon" folder with a
// preview; OK announces one background effect of mode 1 (a picture) with a fresh uid
// and hides the dialog. It never touches the program model: the window attribute
// editor takes the record. Made once and kept; the choice stays between showings.
class AddSimpleAnimationDialog : public QDialog {
    Q_OBJECT
public:
    // pictureFolder holds the built-in pictures; the program's "gifIcon" folder by default.
    explicit AddSimpleAnimationDialog(QWidget* parent = nullptr, const QString& pictureFolder = QString());

    // The names of the built-in background pictures, in list order.
    static const QStringList& builtInPictures();

signals:
    void signalAddSimpleGif(WindowDataBackGroundEffect effect);

public slots:
    void slotAddOneSampleBackGround();
    void slotCurrentImageChanged(int);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();
    void fillPictures(const QString& folder);

    QGroupBox* groupBox = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBox_image = nullptr;
    QLabel* label_image = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
};
