#pragma once

#include "IDialogs.h"
#include "WeatherSinks.h"
#include "WeatherWebClient.h"
#include "Weather_Base.h"
#include "Weather_ListData.h"
#include "records/WeatherData.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

class WeatherFetch;
class WeatherItem;

// The player's one weather data store: the place hierarchy of the weather service
// (provinces, their cities, a city's districts) as identifier-to-name maps, the
// chosen place, and the answer sinks that every attached weather material reads.
//
// Its operations run on the GUI thread; a weather material reads the sinks (and
// fills them when it starts) on the engine's thread. Each sink locks its own calls;
// the store's maps and the attached record belong to the GUI thread. The sinks are
// shared, so of two playing weather materials the one that started last decides
// what both show. The store is connected once loadCityList had a context; only then
// does it, or an attached material, ask the service. The process has one store
// (instance); tests make their own.
class WeatherDataTransfer : public QObject {
public:
    static WeatherDataTransfer* instance();

    // The web client every request of the store and its materials goes through.
    WeatherWebClient& webClient() { return client_; }
    // Where the network warning is shown; none: it is not shown.
    void setDialogs(dialogs::IDialogs* dialogs) { dialogs_ = dialogs; }

    bool loadCityList(const void* context);
    // loadCityList without waiting, for the start: the province list is asked for
    // off this thread (once more when the first request fails), and loadProvinces
    // runs on this thread when it came. A silent service holds nothing meanwhile.
    void loadCityListLater(const void* context);
    QMap<QString, QString> loadProvinces();
    QStringList provinceNames() const;
    QStringList cityNames() const;
    QStringList districtNames() const;
    QString selectProvince(int index);
    QString selectCity(int index);
    QString selectDistrict(int index);
    // The ids are taken by value: callers pass the attached record's own fields, which
    // loading the lists on the way overwrites.
    void setLocation(std::string provinceId, std::string cityId, std::string districtId);

    // The material's record becomes the attached one; the material gets the service
    // (null while not connected) and the size of its window (once it is in one). The
    // first time, whoever attaches it, it also gets the six answer sinks and the
    // player's icons; later attaches leave those as they are.
    void attachItem(WeatherItem* item);
    void detachItem() { record_ = nullptr; }
    void setWeatherData(WeatherData* record) { record_ = record; }
    void requestWeather(const std::string& districtId);

    std::string forecastValue(int index, const std::string& key) const;
    std::string observeValue(const std::string& key) const;
    std::string airValue(const std::string& key) const;

    WeatherDataTransfer();
    ~WeatherDataTransfer() override;

private:
    // A text field of the record.
    using TextField = std::string WeatherData::*;

    bool connected() const { return serviceToken_ != nullptr; }
    void connectService(const void* context);
    void askProvinces(int attempts);
    void provincesArrived(int attemptsLeft);
    void fillProvinces();
    void loadCities(const std::string& provinceId, bool fetchWeather);
    void loadDistricts(const std::string& provinceId, const std::string& cityId, bool fetchWeather);
    void fillDistricts();
    // The entry at a position in identifier order becomes the selected key and, with
    // a record, the record's place; false past either end.
    bool selectEntry(const QMap<QString, QString>& places, int index, std::string& key, TextField idField,
                     TextField nameField);
    void setRecordPlace(TextField idField, const std::string& id, TextField nameField, const QString& name);
    void requestForecast(const std::string& districtId);
    void requestObservation(const std::string& districtId);
    void requestAir(const std::string& districtId);
    // Each field from its key of an accepted answer, or empty after a failed request.
    void copyAnswer(std::initializer_list<std::pair<const char*, TextField>> fields, bool ok,
                    const std::function<std::string(const char*)>& read);

    bool warnOnce_ = true;
    const void* context_ = nullptr;
    WeatherWebClient* serviceToken_ = nullptr;
    WeatherWebClient client_;
    dialogs::IDialogs* dialogs_ = nullptr;
    Weather_ListData forecast_;
    Weather_Base observe_;
    Weather_ListData index_;
    Weather_Base air_;
    Weather_ListData aqi_;
    Weather_ListData alarm_;
    WeatherSinks sinks_; // the six answer sinks above, read through one interface
    Weather_ListData provincesSink_;
    Weather_ListData citiesSink_;
    Weather_ListData districtsSink_;
    QMap<QString, QString> provinces_;
    QMap<QString, QString> cities_;
    QMap<QString, QString> districts_;
    WeatherData* record_ = nullptr;
    std::shared_ptr<WeatherFetch> provincesFetch_;
    int provincesAsked_ = 0; // which request of the province list is awaited
    std::string provinceKey_;
    std::string cityKey_;
    std::string districtKey_;
    std::string tq_, numtq_, qw_, fl_, numfl_, fx_, numfx_, sd_;
};
