#pragma once

#include <QDialog>
#include <QVector>

#include <memory>

struct MediaData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QTime;
class QWidget;

// The advanced options of a video file: rotation, an excerpt and a crop region.
// It edits a working record of its own, made by the first setVideoData and
// overwritten by every later one; the caller copies the options back from
// videoData() at each signalStartPlayVideo and after exec() returned Accepted.
// Call setWindowSize before setVideoData: the crop margins are window pixels.
// The excerpt is stored as fractions of the clip's length; while that length is
// under one second (or not yet measured) the fractions keep their values.
// Wrong input is corrected in place and never reported.
class VideoOptionDialog : public QDialog {
    Q_OBJECT
public:
    explicit VideoOptionDialog(QWidget* parent = nullptr);
    ~VideoOptionDialog() override;

    void setWindowSize(int width, int height);
    // Loads a video's options; null is ignored.
    void setVideoData(const MediaData* data);
    // Null until the first setVideoData.
    const MediaData* videoData() const { return video_.get(); }

signals:
    void signalStartPlayVideo();
    // The new check state of the player box: 0 unchecked, 2 checked.
    void signalChangePlayer(int state);

public slots:
    void slotVideoCutTimeChanged();
    void slotPlayOptionVideo(bool checked);
    void slotVideoOutputAreaChanged(int value);
    void slotVideoRotateChanged(int index);
    void slotApplyVideoOption();
    void slotVideoPlayerChanged(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void buildCutGroup();
    void buildClipGroup();
    void setTexts();
    void connectControls();
    void disconnectControls();
    void showExcerpt();
    void showCrop();
    void fitCropIntoWindow();
    void storeCropMargins();
    void storeOptions();
    int lengthSeconds() const;

    std::unique_ptr<MediaData> video_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    // Every connection of the controls that filling the form must not trigger.
    QVector<QMetaObject::Connection> controlConnections_;

    QWidget* widget_videoRotate = nullptr;
    QLabel* label_itemRotate = nullptr;
    QComboBox* comboBox_itemRotate = nullptr;
    QCheckBox* wmplayer_checkbox = nullptr;
    QGroupBox* groupBox_cut = nullptr;
    QLabel* label_start = nullptr;
    QTimeEdit* timeEdit_start = nullptr;
    QLabel* label_end = nullptr;
    QTimeEdit* timeEdit_end = nullptr;
    QLabel* label_total = nullptr;
    QTimeEdit* timeEdit_videoTotal = nullptr;
    QPushButton* pBtn_applyCut = nullptr;
    QGroupBox* groupBox_Clip = nullptr;
    QLabel* label_x = nullptr;
    QSpinBox* lineEdit_shotX = nullptr;
    QLabel* label_y = nullptr;
    QSpinBox* lineEdit_shotY = nullptr;
    QLabel* label_w = nullptr;
    QSpinBox* lineEdit_shotWidth = nullptr;
    QLabel* label_h = nullptr;
    QSpinBox* lineEdit_shotHeight = nullptr;
    QPushButton* pBtn_applyClip = nullptr;
    QPushButton* pBtn_OK = nullptr;
};
