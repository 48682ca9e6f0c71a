#include "records/WeatherData.h"

#include "archive/RecordStream.h"

int WeatherData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("WeatherData");
    s.field("name", name);
    // The common part is not in the file: the material is known by its own name,
    // in the log and the play log as in the editor.
    if (!save)
        MaterialBase::name = name;
    s.field("fontStr", fontStr);
    s.field("size", size);
    s.field("blod", blod);
    s.field("italic", italic);
    s.field("underline", underline);
    s.field("fontColorName", fontColorName);
    s.field("timeLast", timeLast);
    s.field("speed", speed);
    s.field("midStay", midStay);
    s.field("countyName", countyName);
    s.field("provinceName", provinceName);
    s.field("cityName", cityName);
    s.field("region", region);
    s.field("countryId", countryId);
    s.field("cityId", cityId);
    s.field("preCityId", preCityId);
    s.field("dirctCityId", dirctCityId);
    s.field("displayForage", displayForage);
    s.field("displayTempr", displayTempr);
    s.field("displaywindPower", displaywindPower);
    s.field("displayHum", displayHum);
    s.field("displayAir", displayAir);
    s.field("displayWearing", displayWearing);
    s.field("displayUltr", displayUltr);
    s.field("displayMovement", displayMovement);
    s.field("drawMode", drawMode, ILedFile::FlagLast);
    return s.result();
}
