/*
 * Turns the choice of a place into a chain of blocking requests: a province loads its cities, a
 * city its districts, and a district has its weather fetched into the sinks and copied to the
 * attached record. A default is preselected at each level, so the chain reaches a district without
 * further choices. A city or district list that cannot be loaded ends the chain and stays empty.
 * connectService must come first, or neither these lists nor the weather are asked for; the
 * weather needs a record as well. Only the province list can also be fetched without waiting.
 */
#include "WeatherDataTransfer.h"

#include "StagedAnswer.h"
#include "WeatherFetch.h"
#include "WeatherIconName.h"
#include "WeatherItem.h"
#include "archive/ProgramFolder.h"
#include "playback/ActContent.h"
#include "records/WeatherData.h"

#include <QCoreApplication>
#include <QDebug>

#include <functional>

namespace {

using PlaceVisitor = std::function<void(int index, const std::string& id, const std::string& name)>;

// Every element of a city list up to the first without a "name"; a missing
// "cityId" reads as empty.
void forEachPlace(const Weather_ListData& list, const PlaceVisitor& visit)
{
    // A missing name is the only end of the loop, so for an empty list visit is not called.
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
    // A repeated id keeps the later name, so a map can be shorter than its list.
    map.insert(QString::fromStdString(id), QString::fromStdString(name));
}

// The names of a place map in identifier order, each also written to the debug log.
QStringList loggedNames(const QMap<QString, QString>& places)
{
    // A position in this list is the index that the select methods take, as both follow the map's
    // order.
    const QStringList names = places.values();
    for (const QString& name : names)
        qDebug().noquote() << name;
    return names;
}

// The request once more when it fails the first time.
template <typename Request>
bool withRetry(Request request)
{
    return request() || request();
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

WeatherDataTransfer::~WeatherDataTransfer()
{
    // A request under way would call back into this store, so it is cancelled before the members
    // go.
    if (provincesFetch_)
        provincesFetch_->cancel();
}

void WeatherDataTransfer::connectService(const void* context)
{
    context_ = context;
    // A non-null token is what connected() tests. It is set before the first request, so the store
    // counts as connected even when the province list fails.
    serviceToken_ = &client_;
}

bool WeatherDataTransfer::loadCityList(const void* context)
{
    if (!context)
        return false;
    connectService(context);
    if (!withRetry([this] { return client_.cityList(&provincesSink_); }))
        return false;
    loadProvinces();
    return true;
}

void WeatherDataTransfer::loadCityListLater(const void* context)
{
    if (!context)
        return;
    connectService(context);
    askProvinces(2);
}

void WeatherDataTransfer::askProvinces(int attempts)
{
    if (provincesFetch_)
        provincesFetch_->cancel();
    // Called on the requests' thread; the store takes the answer on its own, when it
    // is still the one it waits for.
    const int asked = ++provincesAsked_;
    provincesFetch_ = client_.fetch({WeatherWebClient::cityListTarget()}, [this, asked, attempts] {
        // Queued, so even an answer that comes before fetch returns finds provincesFetch_
        // assigned. After a second ask the awaited number is 2, and a queued answer to number 1 is
        // dropped.
        QMetaObject::invokeMethod(
            this,
            [this, asked, attempts] {
                if (asked == provincesAsked_)
                    provincesArrived(attempts - 1);
            },
            Qt::QueuedConnection);
    });
}

void WeatherDataTransfer::provincesArrived(int attemptsLeft)
{
    std::vector<StagedAnswer> answers = provincesFetch_->takeAnswers();
    provincesFetch_.reset();
    if (answers.empty()) {
        // Counts down from 2: the first failure leaves 1 and asks again, the second leaves 0 and
        // gives up.
        if (attemptsLeft > 0)
            askProvinces(attemptsLeft);
        return;
    }
    answers.front().handTo(provincesSink_);
    loadProvinces();
}

QMap<QString, QString> WeatherDataTransfer::loadProvinces()
{
    // The provinces are read from their sink only while the map is empty, but the cities and the
    // weather are asked for anew on every call.
    if (provinces_.isEmpty())
        fillProvinces();
    loadCities(provinceKey_, true);
    return provinces_;
}

void WeatherDataTransfer::fillProvinces()
{
    forEachPlace(provincesSink_, [this](int i, const std::string& id, const std::string& name) {
        // The service's first entry is preselected, not the map's: for ids listed as 20, 10 the
        // key is 20, while position 0 of the map is 10.
        if (i == 0)
            provinceKey_ = id;
        insertPlace(provinces_, id, name);
    });
}

QStringList WeatherDataTransfer::provinceNames() const
{
    return loggedNames(provinces_);
}

QStringList WeatherDataTransfer::cityNames() const
{
    return loggedNames(cities_);
}

QStringList WeatherDataTransfer::districtNames() const
{
    return loggedNames(districts_);
}

QString WeatherDataTransfer::selectProvince(int index)
{
    // The record's cityId holds the province's id, preCityId the city's and dirctCityId the
    // district's; region holds the district's name.
    if (!selectEntry(provinces_, index, provinceKey_, &WeatherData::cityId, &WeatherData::provinceName))
        return {};
    if (!provinceKey_.empty())
        loadCities(provinceKey_, true);
    return QString::fromStdString(provinceKey_);
}

QString WeatherDataTransfer::selectCity(int index)
{
    if (!selectEntry(cities_, index, cityKey_, &WeatherData::preCityId, &WeatherData::cityName))
        return {};
    // With a record its own province counts, which may differ from the key: loadCities sets it
    // without touching provinceKey_.
    if (!cityKey_.empty())
        loadDistricts(record_ ? record_->cityId : provinceKey_, cityKey_, true);
    return QString::fromStdString(cityKey_);
}

QString WeatherDataTransfer::selectDistrict(int index)
{
    if (!selectEntry(districts_, index, districtKey_, &WeatherData::dirctCityId, &WeatherData::region))
        return {};
    requestWeather(districtKey_);
    return QString::fromStdString(districtKey_);
}

bool WeatherDataTransfer::selectEntry(const QMap<QString, QString>& places, int index, std::string& key,
                                      TextField idField, TextField nameField)
{
    if (index < 0 || index >= places.size())
        return false;
    const auto entry = places.constBegin() + index;
    key = entry.key().toStdString();
    setRecordPlace(idField, key, nameField, entry.value());
    return true;
}

void WeatherDataTransfer::setRecordPlace(TextField idField, const std::string& id, TextField nameField,
                                         const QString& name)
{
    if (!record_)
        return;
    record_->*idField = id;
    record_->*nameField = name.toStdString();
}

void WeatherDataTransfer::setLocation(std::string provinceId, std::string cityId, std::string districtId)
{
    if (provinces_.isEmpty())
        fillProvinces();
    // The flag drops before the dialog opens, so a call made while it is open shows no second one.
    if (provinces_.isEmpty() && warnOnce_) {
        warnOnce_ = false;
        if (dialogs_)
            dialogs_->information(nullptr, QCoreApplication::translate("WeatherDataTransfer", "Hint"),
                    QCoreApplication::translate("WeatherDataTransfer", "The weather forecast requires a clear network. "
                                                                       "Please check your network connection!"));
    }
    const auto province = provinces_.constFind(QString::fromStdString(provinceId));
    if (province == provinces_.constEnd())
        return;
    setRecordPlace(&WeatherData::cityId, provinceId, &WeatherData::provinceName, province.value());
    loadCities(provinceId, true);
    const auto city = cities_.constFind(QString::fromStdString(cityId));
    if (city == cities_.constEnd())
        return;
    setRecordPlace(&WeatherData::preCityId, cityId, &WeatherData::cityName, city.value());
    loadDistricts(record_ ? record_->cityId : provinceId, cityId, true);
    const auto district = districts_.constFind(QString::fromStdString(districtId));
    if (district == districts_.constEnd())
        return;
    setRecordPlace(&WeatherData::dirctCityId, districtId, &WeatherData::region, district.value());
    // The loads above may already have fetched the weather of a preselected district; this last
    // request replaces it with that of the wanted one.
    requestWeather(districtId);
}

void WeatherDataTransfer::loadCities(const std::string& provinceId, bool fetchWeather)
{
    // Cleared before any check, so that a failure leaves no places of another province.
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
        // The first city with an id is taken: for two empty ids, then 101 and 102, the key ends as
        // 101. The districts are asked for with it below.
        if (!cityTaken) {
            cityKey_ = id;
            if (record_)
                record_->preCityId = id;
            cityTaken = !id.empty();
        }
        insertPlace(cities_, id, name);
    });
    // Unlike the cities this is asked for once; on failure the districts stay empty and no weather
    // is fetched.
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
    // Brings the key in line with a province that came from the record or from setLocation.
    provinceKey_ = provinceId;
    if (!withRetry([&] { return client_.cityList(&districtsSink_, provinceId, cityId); }))
        return;
    fillDistricts();
    if (fetchWeather)
        requestWeather(districtKey_);
}

void WeatherDataTransfer::fillDistricts()
{
    // Only adds to the map, so both callers clear it first. The first entry sets districtKey_,
    // which they pass to requestWeather right after.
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
    // A bare pointer to the item's data: detachItem must be called before the item goes.
    record_ = &item->data();
    item->setServiceToken(serviceToken_);
    // Every attach: its window may have been resized since the last.
    if (const ActContent* window = item->window()) {
        record_->drawWidth = window->data().width;
        record_->drawHeight = window->data().height;
    }
    // The forecast sink stands for all six, as they are set together here.
    if (item->sinks().forecast)
        return;
    // The first attach, by the editor or by a play, makes the material ready to play.
    item->setIconFolder(getAppDirPath().toStdString());
    item->setForecastSink(sinks_.forecast);
    item->setObserveSink(sinks_.observe);
    item->setIndexSink(sinks_.index);
    item->setAirSink(sinks_.air);
    item->setAqiSink(sinks_.aqi);
    item->setAlarmSink(sinks_.alarm);
}

void WeatherDataTransfer::requestWeather(const std::string& districtId)
{
    // record_ is checked here for the request methods below, which use it unchecked.
    if (!record_ || districtId.empty() || !connected())
        return;
    // The requests run one after another, and a failed one does not stop the next. The index, aqi
    // and alarm answers go to their sinks only; the other three are copied to the record too.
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
    // Element 0 alone goes to the record; any further ones stay in the sink.
    copyAnswer({{"tq1", &WeatherData::tq1},
                {"tq2", &WeatherData::tq2},
                {"numtq1", &WeatherData::numtq1},
                {"numtq2", &WeatherData::numtq2},
                {"qw1", &WeatherData::qw1},
                {"qw2", &WeatherData::qw2},
                {"fl1", &WeatherData::fl1},
                {"numfl1", &WeatherData::numfl1},
                {"fl2", &WeatherData::fl2},
                {"numfl2", &WeatherData::numfl2},
                {"fx1", &WeatherData::fx1},
                {"numfx1", &WeatherData::numfx1},
                {"fx2", &WeatherData::fx2},
                {"numfx2", &WeatherData::numfx2},
                {"date", &WeatherData::date}},
               ok, [this](const char* key) { return forecastValue(0, key); });
    // Must follow copyAnswer, which fills numtq1 and numtq2.
    r.dayIconName = ok ? weatherIconName(r.numtq1, WeatherHalf::Day) : std::string();
    r.nightIconName = ok ? weatherIconName(r.numtq2, WeatherHalf::Night) : std::string();
}

void WeatherDataTransfer::copyAnswer(std::initializer_list<std::pair<const char*, TextField>> fields, bool ok,
                                     const std::function<std::string(const char*)>& read)
{
    // Blanking after a failure keeps the values of the district before from passing for the new
    // one's.
    for (const auto& [key, field] : fields)
        record_->*field = ok ? read(key) : std::string();
}

void WeatherDataTransfer::requestObservation(const std::string& districtId)
{
    WeatherData& r = *record_;
    const bool ok = client_.observe(&observe_, districtId);
    const auto read = [&](const char* key) { return ok ? sinks_.observeValue(key) : std::string(); };
    // Only the update time, sd and the icon name reach the record; the other values stay in the
    // store's own fields.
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
    const bool ok = client_.air(&air_, districtId);
    copyAnswer({{"aqi", &WeatherData::aqi},
                {"pollutant", &WeatherData::pollutant},
                {"pm25", &WeatherData::pm25},
                {"pm10", &WeatherData::pm10},
                {"so2", &WeatherData::so2},
                {"no2", &WeatherData::no2},
                {"level", &WeatherData::level},
                {"grade", &WeatherData::grade},
                {"color", &WeatherData::color},
                {"health", &WeatherData::health},
                {"measure", &WeatherData::measure}},
               ok, [this](const char* key) { return sinks_.airValue(key); });
}

// A playing material may have filled the shared sink since, so this need not match the record's
// copy.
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
