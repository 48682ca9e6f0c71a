#pragma once

#include "ControlConnections.h"
#include "QtDialogs.h"

#include <QHash>
#include <QPair>
#include <QTime>
#include <QVector>
#include <QWidget>

struct WeatherData;
class FontStyleStrip;
class IClock;
class IWeatherPanelHost;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
class WeatherDataTransfer;

// The settings panel of a weather material. It edits a WeatherData record it does
// not own, in place. Edits of font, colour, timing and shown items are written at once
// and announced with one signalWeatherSettingChanged(); a place or drawing mode choice
// restarts the material and marks the project changed through the host instead.
// Place lists come from the weather client, which asks the service synchronously;
// signalDisableButtons(true/false) brackets every such call. The panel also shows the
// chosen place's current weather, by day or by night after the clock's local hour.
class WeatherSettingWidget : public QWidget {
    Q_OBJECT
public:
    explicit WeatherSettingWidget(QWidget* parent = nullptr);

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }
    void setWeatherTransfer(WeatherDataTransfer& transfer) { transfer_ = &transfer; }
    void setClock(const IClock& clock) { clock_ = &clock; }
    void setHost(IWeatherPanelHost* host) { host_ = host; }

    // Binds an existing material's record and loads it; null is ignored.
    void setWeatherData(WeatherData* data);
    // Binds and loads a new material's record, or with null unbinds, resets and hides the panel.
    void initWeatherData(WeatherData* data);
    // The record the panel edits; null while unbound.
    const WeatherData* weatherData() const { return data_; }

signals:
    void signalWeatherSettingChanged();
    void signalDisableButtons(bool disable);

public slots:
    void slotProvinceChanged(int index);
    void slotCityChanged(int index);
    void slotDistCityChanged(int index);
    void slotWeatherModeChanged(int index);
    void slotDisableButtons(bool disable);
    void slotUpdateWeatherInfo();
    void slotPlayTimeChanged(const QTime& time);
    void slotSpeedValueChanged(int value);
    void slotMidStayValueChanged(int value);
    void slotTextFontChanged(int index);
    void slotTextFontSizeChanged(int index);
    void slotFontBoldChanged();
    void slotFontItalicChanged();
    void slotFontUnderlineChanged();
    void slotFontColorChanged();
    void slotCheckBoxValueChanged(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Level { Province, City, District };

    void buildForm();
    QWidget* buildTextGroup();
    void fillModeItems();
    void connectControls();
    void disconnectControls();
    void loadRecord();
    void resetForm();
    void choosePlace(Level level, int index);
    void buildValueTexts();
    void writeFlag(bool WeatherData::*field, bool value);
    void changed();

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    WeatherDataTransfer* transfer_;
    const IClock* clock_;
    IWeatherPanelHost* host_ = nullptr;
    WeatherData* data_ = nullptr;
    ControlConnections connections_;

    QFontComboBox* comboBox_font = nullptr;
    QComboBox* comboBox_fontsize = nullptr;
    FontStyleStrip* widget_font = nullptr;
    QTimeEdit* timeEdit_Duration = nullptr;
    QComboBox* comboBox_country = nullptr;
    QComboBox* comboBox_province = nullptr;
    QComboBox* comboBox_city = nullptr;
    QComboBox* comboBox_distCity = nullptr;
    QSpinBox* spinBox_speed = nullptr;
    QSpinBox* spinBox_stay = nullptr;
    QComboBox* comboBox_weatherMode = nullptr;
    QLineEdit* lineEdit_weather = nullptr;
    QLineEdit* lineEdit_temp = nullptr;
    QLineEdit* lineEdit_wind = nullptr;
    QLineEdit* lineEdit_humidity = nullptr;
    QLineEdit* lineEdit_AQI = nullptr;
    QLineEdit* lineEdit_wearing = nullptr;
    // Each value line with its caption before any value, untranslated.
    QVector<QPair<QLineEdit*, const char*>> valueCaptions_;
    QVector<QCheckBox*> checkBoxes_;
    QHash<const QObject*, bool WeatherData::*> shownFields_; // the six display boxes
};
