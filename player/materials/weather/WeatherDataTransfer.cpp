#include "WeatherDataTransfer.h"

#include "WeatherIconName.h"
#include "WeatherItem.h"
#include "records/WeatherData.h"

#include <QCoreApplication>

#include <functional>

namespace {

using PlaceVisitor = std::function<void(int index, const std::string& id, const std::string& name)>;

// Every element of a city list up to the first without a "name"; a missing
// "cityId" reads as empty.
void forEachPlace(const Weather_ListData& list, const PlaceVisitor& visit)
{
    for (int i = 0;; ++i) {
        std::string id;
        std::string name;
        list.get(i, "cityId", id);
        if (!list.get(i, "name", name))
            return;
        visit(i, id, name);
    }
}

void insertPlace(QMap<QString, QString>& map, const std::string& id, const std::string& name)
{
    map.insert(QString::fromStdString(id), QString::fromStdString(name));
}

// The request once more when it fails the first time.
template <typename Request>
bool withRetry(Request request)
{
    return request() || request();
}

// The entry at a position in identifier order; false past either end.
bool entryAt(const QMap<QString, QString>& map, int index, QMap<QString, QString>::const_iterator& it)
{
    if (index < 0 || index >= map.size())
        return false;
    it = map.constBegin() + index;
    return true;
}

} // namespace

WeatherDataTransfer::WeatherDataTransfer()
{
    sinks_.forecast = &forecast_;
    sinks_.observe = &observe_;
    sinks_.index = &index_;
    sinks_.air = &air_;
    sinks_.aqi = &aqi_;
    sinks_.alarm = &alarm_;
}

WeatherDataTransfer* WeatherDataTransfer::instance()
{
    static WeatherDataTransfer* store = new WeatherDataTransfer();
    return store;
}

bool WeatherDataTransfer::loadCityList(const void* context)
{
    if (!context)
        return false;
    context_ = context;
    serviceToken_ = &client_;
    if (!withRetry([this] { return client_.cityList(&provincesSink_); }))
        return false;
    loadProvinces();
    return true;
}

QMap<QString, QString> WeatherDataTransfer::loadProvinces()
{
    if (provinces_.isEmpty())
        fillProvinces();
    loadCities(provinceKey_, true);
    return provinces_;
}

void WeatherDataTransfer::fillProvinces()
{
    forEachPlace(provincesSink_, [this](int i, const std::string& id, const std::string& name) {
        if (i == 0)
            provinceKey_ = id;
        insertPlace(provinces_, id, name);
    });
}

QStringList WeatherDataTransfer::provinceNames() const
{
    return provinces_.values();
}

QStringList WeatherDataTransfer::cityNames() const
{
    return cities_.values();
}

QStringList WeatherDataTransfer::districtNames() const
{
    return districts_.values();
}

QString WeatherDataTransfer::selectProvince(int index)
{
    QMap<QString, QString>::const_iterator it;
    if (!entryAt(provinces_, index, it))
        return {};
    const QString id = it.key();
    provinceKey_ = id.toStdString();
    if (record_) {
        record_->cityId = provinceKey_;
        record_->provinceName = it.value().toStdString();
    }
    if (!id.isEmpty())
        loadCities(provinceKey_, true);
    return id;
}

QString WeatherDataTransfer::selectCity(int index)
{
    QMap<QString, QString>::const_iterator it;
    if (!entryAt(cities_, index, it))
        return {};
    const QString id = it.key();
    cityKey_ = id.toStdString();
    if (record_) {
        record_->preCityId = cityKey_;
        record_->cityName = it.value().toStdString();
    }
    if (!id.isEmpty())
        loadDistricts(record_ ? record_->cityId : provinceKey_, cityKey_, true);
    return id;
}

QString WeatherDataTransfer::selectDistrict(int index)
{
    QMap<QString, QString>::const_iterator it;
    if (!entryAt(districts_, index, it))
        return {};
    const QString id = it.key();
    districtKey_ = id.toStdString();
    if (record_) {
        record_->dirctCityId = districtKey_;
        record_->region = it.value().toStdString();
    }
    requestWeather(districtKey_);
    return id;
}

void WeatherDataTransfer::setLocation(const std::string& provinceId, const std::string& cityId,
                                      const std::string& districtId)
{
    if (provinces_.isEmpty())
        fillProvinces();
    if (provinces_.isEmpty() && warnOnce_) {
        warnOnce_ = false;
        if (notice_)
            notice_(QCoreApplication::translate("WeatherDataTransfer", "Hint"),
                    QCoreApplication::translate("WeatherDataTransfer", "The weather forecast requires a clear network. "
                                                                       "Please check your network connection!"));
    }
    const auto province = provinces_.constFind(QString::fromStdString(provinceId));
    if (province == provinces_.constEnd())
        return;
    if (record_) {
        record_->cityId = provinceId;
        record_->provinceName = province.value().toStdString();
    }
    loadCities(provinceId, true);
    const auto city = cities_.constFind(QString::fromStdString(cityId));
    if (city == cities_.constEnd())
        return;
    if (record_) {
        record_->preCityId = cityId;
        record_->cityName = city.value().toStdString();
    }
    loadDistricts(record_ ? record_->cityId : provinceId, cityId, true);
    const auto district = districts_.constFind(QString::fromStdString(districtId));
    if (district == districts_.constEnd())
        return;
    if (record_) {
        record_->dirctCityId = districtId;
        record_->region = district.value().toStdString();
    }
    requestWeather(districtId);
}

void WeatherDataTransfer::loadCities(const std::string& provinceId, bool fetchWeather)
{
    cities_.clear();
    districts_.clear();
    // Without a province the request would be the province list itself.
    if (!connected() || provinceId.empty())
        return;
    if (record_)
        record_->cityId = provinceId;
    if (!withRetry([&] { return client_.cityList(&citiesSink_, provinceId); }))
        return;
    bool cityTaken = false;
    forEachPlace(citiesSink_, [&](int, const std::string& id, const std::string& name) {
        if (!cityTaken) {
            cityKey_ = id;
            if (record_)
                record_->preCityId = id;
            cityTaken = !id.empty();
        }
        insertPlace(cities_, id, name);
    });
    if (!client_.cityList(&districtsSink_, provinceId, cityKey_))
        return;
    fillDistricts();
    if (fetchWeather)
        requestWeather(districtKey_);
}

void WeatherDataTransfer::loadDistricts(const std::string& provinceId, const std::string& cityId, bool fetchWeather)
{
    districts_.clear();
    if (!connected() || provinceId.empty() || cityId.empty())
        return;
    provinceKey_ = provinceId;
    if (!withRetry([&] { return client_.cityList(&districtsSink_, provinceId, cityId); }))
        return;
    fillDistricts();
    if (fetchWeather)
        requestWeather(districtKey_);
}

void WeatherDataTransfer::fillDistricts()
{
    forEachPlace(districtsSink_, [this](int i, const std::string& id, const std::string& name) {
        if (i == 0) {
            districtKey_ = id;
            if (record_)
                record_->dirctCityId = id;
        }
        insertPlace(districts_, id, name);
    });
}

void WeatherDataTransfer::attachItem(WeatherItem* item)
{
    if (!item)
        return;
    record_ = &item->data();
    item->setServiceToken(serviceToken_);
    item->setForecastSink(sinks_.forecast);
    item->setObserveSink(sinks_.observe);
    item->setIndexSink(sinks_.index);
    item->setAirSink(sinks_.air);
    item->setAqiSink(sinks_.aqi);
    item->setAlarmSink(sinks_.alarm);
}

void WeatherDataTransfer::requestWeather(const std::string& districtId)
{
    if (!record_ || districtId.empty() || !connected())
        return;
    requestForecast(districtId);
    requestObservation(districtId);
    client_.weatherIndex(&index_, districtId);
    requestAir(districtId);
    client_.aqi(&aqi_, districtId);
    client_.alarmInfo(&alarm_, districtId);
}

void WeatherDataTransfer::requestForecast(const std::string& districtId)
{
    WeatherData& r = *record_;
    const bool ok = client_.forecast7d(&forecast_, districtId);
    struct Field {
        const char* key;
        std::string* field;
    } fields[] = {{"tq1", &r.tq1},     {"tq2", &r.tq2},       {"numtq1", &r.numtq1}, {"numtq2", &r.numtq2},
                  {"qw1", &r.qw1},     {"qw2", &r.qw2},       {"fl1", &r.fl1},       {"numfl1", &r.numfl1},
                  {"fl2", &r.fl2},     {"numfl2", &r.numfl2}, {"fx1", &r.fx1},       {"numfx1", &r.numfx1},
                  {"fx2", &r.fx2},     {"numfx2", &r.numfx2}, {"date", &r.date}};
    for (const Field& f : fields)
        *f.field = ok ? forecastValue(0, f.key) : std::string();
    r.dayIconName = ok ? weatherIconName(r.numtq1, WeatherHalf::Day) : std::string();
    r.nightIconName = ok ? weatherIconName(r.numtq2, WeatherHalf::Night) : std::string();
}

void WeatherDataTransfer::requestObservation(const std::string& districtId)
{
    WeatherData& r = *record_;
    const bool ok = client_.observe(&observe_, districtId);
    const auto read = [&](const char* key) { return ok ? sinks_.observeValue(key) : std::string(); };
    r.lastUpdate = read("lastUpdate");
    tq_ = read("tq");
    numtq_ = read("numtq");
    qw_ = read("qw");
    fl_ = read("fl");
    numfl_ = read("numfl");
    fx_ = read("fx");
    numfx_ = read("numfx");
    sd_ = read("sd");
    r.sd = sd_;
    r.iconName = ok ? weatherIconName(numtq_, WeatherHalf::Day) : std::string();
}

void WeatherDataTransfer::requestAir(const std::string& districtId)
{
    WeatherData& r = *record_;
    const bool ok = client_.air(&air_, districtId);
    struct Field {
        const char* key;
        std::string* field;
    } fields[] = {{"aqi", &r.aqi},     {"pollutant", &r.pollutant}, {"pm25", &r.pm25},   {"pm10", &r.pm10},
                  {"so2", &r.so2},     {"no2", &r.no2},             {"level", &r.level}, {"grade", &r.grade},
                  {"color", &r.color}, {"health", &r.health},       {"measure", &r.measure}};
    for (const Field& f : fields)
        *f.field = ok ? sinks_.airValue(f.key) : std::string();
}

std::string WeatherDataTransfer::forecastValue(int index, const std::string& key) const
{
    return sinks_.forecastValue(index, key);
}

std::string WeatherDataTransfer::observeValue(const std::string& key) const
{
    return sinks_.observeValue(key);
}

std::string WeatherDataTransfer::airValue(const std::string& key) const
{
    return sinks_.airValue(key);
}
