#pragma once

#include "ControlConnections.h"
#include "QtDialogs.h"

#include <QDateTime>
#include <QHash>
#include <QPoint>
#include <QTime>
#include <QVector>
#include <QWidget>

struct TimingData;
class FontStyleStrip;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFontComboBox;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
class lineEditControl;

// The settings panel of a timer material. It edits a TimingData record it does not
// own, in place: every user change is written into the record at once and announced
// with one signalTimingSettingChanged(). Loading a record writes and emits nothing.
// The duration is stored in whole seconds, the destination time as "yyyy/MM/dd h:mm:ss".
class TimingSettingWidget : public QWidget {
    Q_OBJECT
public:
    explicit TimingSettingWidget(QWidget* parent = nullptr);

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }
    // Binds and loads data; null is ignored.
    void setTimingData(TimingData* data);
    // The left offset's range (0 and the window's width); a value clamped to it is
    // shown but not written into the record.
    void setLeftMarginRange(int minimum, int maximum);

signals:
    void signalTimingSettingChanged();

public slots:
    void slotTimingTextChanged(const QString& text);
    void slotTimingDurationChanged(const QTime& time);
    void slotDestTimeChanged(const QDateTime& dateTime);
    void slotLeftMarginChanged(int value);
    void slotComboBoxValueChanged(int index);
    void slotTextFontChanged();
    void slotTextColorChanged();
    void slotCheckBoxValueChanged(int state);
    void slotTimeColorChanged(QPoint point);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void initControls();
    void retranslateComboBoxes();
    void connectControls();
    void disconnectControls();
    void connectLeftMargin();
    void showFontColour(int colour);
    void changed();

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    TimingData* data_ = nullptr;
    ControlConnections connections_;
    QMetaObject::Connection leftMarginConnection_;

    QLineEdit* lineEdit_fixedText = nullptr;
    QTimeEdit* timeEdit_duration = nullptr;
    QDateTimeEdit* timeEdit_lastTime = nullptr;
    QComboBox* comboBox_style = nullptr;
    QCheckBox* checkBox_multiLine = nullptr;
    QFontComboBox* comboBox_font = nullptr;
    QComboBox* comboBox_fontsize = nullptr;
    FontStyleStrip* widget_font = nullptr;
    QComboBox* comboBox_pos = nullptr;
    QSpinBox* spinBox_leftMargin = nullptr;
    QVector<QCheckBox*> checkBoxes_;
    QHash<const QObject*, bool TimingData::*> flagFields_;   // check boxes and style buttons
    QHash<const QObject*, int TimingData::*> colourFields_; // the four unit colour boxes
    QVector<lineEditControl*> colourBoxes_;
};
