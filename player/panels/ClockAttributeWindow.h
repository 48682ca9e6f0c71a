#pragma once

#include "ControlConnections.h"
#include "QtDialogs.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

#include <string>

struct ClockData;
struct ClockSettings;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;
class lineEditControl;

// The settings panel of a clock material. It edits a ClockData record it does not
// own, in place: every user change is written into the record at once and announced
// with one signalClockSettingChanged(). Loading a record writes and emits nothing.
// Two pages share one area: the text page (lines, fonts, colours, positions, time
// offset, row layout) and the dial page, reachable only for the analogue style.
class ClockAttributeWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClockAttributeWindow(QWidget* parent = nullptr);

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }
    // Binds and loads data; null is ignored (the previous record stays bound).
    void setClockData(ClockData* data);

signals:
    void signalClockSettingChanged();

public slots:
    void slotClockPageChanged();
    void slotColorValueChanged(QPoint point);
    void slotFontValueChanged();
    void slotCheckBoxValueChanged(int state);
    void slotSpinBoxValueChanged(int value);
    void slotComboBoxValueChanged(int index);
    void slotStaticTextChanged(const QString& text);
    void slotRadioBtnClicked();
    void slotTimeDiffChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The record fields of one line of text the clock may show.
    struct LineFields {
        bool ClockSettings::*display;
        int ClockSettings::*y;
        std::string ClockSettings::*family;
        int ClockSettings::*size;
        bool ClockSettings::*bold;
        bool ClockSettings::*italic;
        int ClockSettings::*colour;
    };
    // The line's controls.
    struct TextLine {
        QCheckBox* shown;
        QWidget* strip;
        QToolButton* font;
        LineFields fields;
    };
    struct LineNames {
        const char* check;
        const char* strip;
        const char* position;
        const char* font;
        const char* colour;
    };

    void buildForm();
    QWidget* buildDialPage();
    void buildTextPage();
    void addTextLine(QGridLayout* grid, int row, int column, const LineNames& names, const char* text,
                     const LineFields& fields);
    void bindFields();
    void initComboBoxes();
    void retranslateComboBoxes();
    void setTexts();
    void connectControls();
    void disconnectControls();
    void showTextPage();
    void showDialStrip();
    void enableLineStrips();
    void slidePageIn(QWidget* page, int fromX);
    const TextLine* lineOf(const QObject* control) const;
    void changed();

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    ClockData* data_ = nullptr;
    ControlConnections connections_;

    QLabel* label_clockStyle = nullptr;
    QComboBox* comboBox_clockStyle = nullptr;
    QWidget* widget_openClockSetting = nullptr;
    QLabel* label_18 = nullptr;
    QToolButton* pBtn_openAdvance = nullptr;
    QToolButton* pBtn_closeAdvance = nullptr;
    QWidget* widget_clock = nullptr;
    QGridLayout* mainLayout = nullptr;
    QWidget* widget_clockText = nullptr;
    QWidget* widget_AnalogClock = nullptr;

    QGroupBox* groupBox_timeDiff = nullptr;
    QLabel* label_timeDiff = nullptr;
    QSpinBox* spinBox_dayDiff = nullptr;
    QTimeEdit* timeEdit_timeDiff = nullptr;
    QRadioButton* radioButton_timeDiff_ahead = nullptr;
    QRadioButton* radioButton_timeDiff_delay = nullptr;
    QRadioButton* radioButton_signalRow = nullptr;
    QRadioButton* radioButton_multiRow = nullptr;
    QComboBox* comboBox_date = nullptr;
    QComboBox* comboBox_time = nullptr;
    QLineEdit* lineEdit_staticText = nullptr;

    QComboBox* comboBox_clockShape = nullptr;
    QComboBox* comboBox_hourScale_style = nullptr;
    QComboBox* comboBox_minScale_style = nullptr;

    QVector<TextLine> lines_;
    QHash<const QObject*, int ClockSettings::*> intFields_;    // spin and combo boxes
    QHash<const QObject*, int ClockSettings::*> colourFields_; // the ten colour boxes
    QVector<QSpinBox*> spinBoxes_;
    QVector<lineEditControl*> colourBoxes_;
    QVector<QComboBox*> comboBoxes_;
    QVector<QRadioButton*> radioButtons_;
};
