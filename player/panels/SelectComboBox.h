#pragma once

#include "QtDialogs.h"

#include <QComboBox>

// A combo box that chooses a background picture: "No Background Picture",
// "Select Background Picture ..." (opens a picture chooser) and, exactly while a
// picture is set, a third item showing its path. Only the user's choices emit
// signalNoneBackgroundImage; slotBackImagePathChanged sets a picture from code
// silently. The chooser goes through dialogs::IDialogs (setDialogs in tests).
class SelectComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit SelectComboBox(QWidget* parent = nullptr);

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }

    // The picture path in native separators, empty when there is none.
    QString backImagePath() const { return backImagePath_; }

signals:
    // True when the combo now stands on "No Background Picture", false on the picture.
    void signalNoneBackgroundImage(bool none);

public slots:
    void slotCurrentIndexChanged(int index);
    void slotBackImagePathChanged(QString path);

private:
    static constexpr int kPictureItem = 2;

    void choosePicture();
    void showPictureItem(const QString& text);
    void removePictureItem();

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    QString backImagePath_;
    // Taken once: a choice never moves the chooser's start folder.
    const QString startFolder_;
};
