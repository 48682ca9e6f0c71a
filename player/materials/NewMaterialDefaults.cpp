/*
 * Fills the record of a newly made material with starting values, one function per kind of
 * content. The header's make creates the material with its kind and uid; the matching set function
 * then writes into that record in place. Fields a function does not name keep what the record
 * already held, so these calls complete the record's constructor and do not replace it. The
 * animation and text values that several kinds share come from two helpers.
 */
#include "NewMaterialDefaults.h"

#include "WorkArea.h"
#include "records/ClockData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TimingData.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "records/WinPrintData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace NewMaterialDefaults {

namespace {

// Counted in QString's UTF-16 units, so a character outside the basic plane takes two of the ten.
constexpr int kNameLength = 10;
constexpr int kTypedFontSize = 48;

// The editor's texts keep the program tree's translation context.
std::string translated(const char* text)
{
    // Looked up at the moment of the call: the record stores the resulting UTF-8 text and does not
    // follow a later change of language. Without a matching translation the source text itself
    // comes back.
    return QCoreApplication::translate("controlEditWidget", text).toStdString();
}

// Takes the common base, so records of different kinds can share it. The leave type is fixed at 0,
// and MidAnimationType is not touched: a caller that needs it sets it itself, as setCamera does.
void setAnimations(MaterialBase& data, int enterType, int enterTime, int midTime, int leaveTime)
{
    data.EnterAnimationType = enterType;
    data.EnterAnimationTime = enterTime;
    data.MidAnimationTime = midTime;
    data.LeaveAnimationType = 0;
    data.LeaveAnimationTime = leaveTime;
}

// Leaves the enter, middle and leave times alone; setFileText sets those itself, while
// setTypedText keeps the record's own.
void setTextLook(SingleLineTxtData& data)
{
    data.SimpleTxtType = 402;
    data.AnimationTime = 10000;
    data.EnterAnimationType = 0;
    data.LeaveAnimationType = 0;
}

} // namespace

// A text of exactly ten units stays whole; one of eleven becomes its first ten and the dots,
// thirteen in all.
QString typedTextName(const QString& text)
{
    return text.size() > kNameLength ? text.left(kNameLength) + QStringLiteral("...") : text;
}

void setTypedText(SingleLineTxtData& data, const QString& text, int windowHeight, bool simple)
{
    const QString name = typedTextName(text);
    data.name = name.toStdString();
    data.simpletext = text.toStdString();
    data.FromFile = false;
    // There is no file behind a typed text, so the path field carries the shortened name.
    data.FilePath = data.name;
    data.Font = "Arial";
    data.BeBold = data.BeItalic = data.BeUnderline = false;
    data.FontColor = 0xFFFFFF;
    data.FontSpace = 0;
    // A window 100 high gives size 48 at y = (100 - 48) / 2 = 26; one 32 high gives size 32 at y =
    // 0. At exactly 48 both branches would give the same result.
    if (windowHeight >= kTypedFontSize) {
        data.FontSize = kTypedFontSize;
        data.y = (windowHeight - kTypedFontSize) / 2;
    } else {
        data.FontSize = windowHeight;
        data.y = 0;
    }
    data.AnimationSpeed = 5;
    data.TxtEffect = 0;
    data.TxtColorMode = 0;
    data.FontColorList.clear();
    data.TxtColorTemplate = 3;
    setTextLook(data);
    // A coloured text keeps the Times its record came with.
    if (simple)
        data.Times = 1;
}

// Font, size, colours and position are not set here and stay as the record has them.
void setFileText(SingleLineTxtData& data, const QString& text, const QString& path)
{
    // The dots are added whatever the length, unlike in typedTextName: "Hi" becomes "Hi......".
    data.name = (text.left(kNameLength) + QStringLiteral("......")).toStdString();
    // Works on a copy, since remove changes the string it is called on; the lines are joined with
    // nothing put between them.
    data.simpletext = QString(text).remove(QLatin1Char('\n')).toStdString();
    data.FromFile = true;
    data.FilePath = QDir::toNativeSeparators(path).toStdString();
    data.EnterAnimationTime = data.MidAnimationTime = data.LeaveAnimationTime = 1000;
    setTextLook(data);
}

void setPicture(ImageData& data, const QString& path)
{
    // Only the last part of the path is kept, so "pictures/a.png" is named "a.png"; the path
    // itself is not stored here.
    data.name = data.animationname = QFileInfo(path).fileName().toStdString();
    data.imageFitMode = 0;
    data.ReserveColor = false;
    data.Native = true;
    setAnimations(data, 1, 1000, 5000, 1000);
}

void setCamera(MediaData& data, const std::string& device)
{
    data.name = device;
    setAnimations(data, 0, 5000, 30000, 5000);
    data.MidAnimationType = 0;
}

void setClock(ClockData& data)
{
    data.name = translated("Clock");
    data.TimedifferenceTime = translated("00:00:00");
    data.StaticTextDisplay = true;
    data.StaticText = translated("Beijing Time");
    const std::string font = translated("Arial");
    // The font name goes through translation once, so a translation can replace it for all five
    // texts together.
    data.StaticTextFont = data.DateTxtFont = data.CHNCalendarTxtFont = data.WeekTxtFont = data.TimeTxtFont = font;
    data.DateTxtDisplay = true;
    data.CHNCalendarTxtDisplay = false;
    data.WeekTxtDisplay = true;
    data.TimeTxtDisplay = false;
}

void setTimer(TimingData& data, const QDateTime& now)
{
    data.name = translated("Timing");
    data.fixedText = translated("Title");
    // The target is stored as text, with the hour unpadded and the minutes and seconds in two
    // digits: five past nine in the morning reads "9:05:00". Code that parses it must accept a
    // one-digit hour.
    data.dest_time = now.addDays(8).toString(QStringLiteral("yyyy/MM/dd h:mm:ss")).toStdString();
    data.font = "Arial";
    data.AnimationTime = 20;
    data.dateStyle = 0;
    data.size = 12;
    data.bold = data.italic = data.underline = false;
    data.displayDay = data.displayHour = data.displayMinute = data.displaySecond = true;
    data.fontColor = 0xFF0000;
    data.dayColor = 0xFFFFFF;
    data.hourColor = 0x00FF00;
    data.minuteColor = 0x0000FF;
    data.secondColor = 0xFFFF00;
}

void setWeather(WeatherData& data, const QSize& drawSize)
{
    // The qualified name reaches the base's field explicitly, so the base and the weather record
    // both carry the same text.
    data.MaterialBase::name = data.name = translated("Weather");
    data.fontStr = "Arial";
    data.size = 11;
    data.blod = data.italic = data.underline = false;
    data.fontColorName = 0xFFFFFF;
    data.speed = 5;
    data.midStay = 1;
    data.timeLast = 60;
    data.countyName = "中国";
    data.provinceName = data.cityName = data.region = "北京";
    data.countryId.clear();
    data.cityId = "CH01";
    data.preCityId.clear();
    data.dirctCityId.clear();
    data.displayForage = data.displayTempr = data.displaywindPower = data.displayHum = true;
    data.displayAir = data.displayWearing = data.displayUltr = data.displayMovement = true;
    data.drawMode = 0;
    data.drawWidth = drawSize.width();
    data.drawHeight = drawSize.height();
}

// The screen size is read when the material is made and stored as plain numbers; a later change of
// resolution does not alter the record.
void setDesktopCapture(WinPrintData& data)
{
    const QSize size = fullScreenClientSize();
    data.name = translated("WinPrint");
    data.timeLast = 10;
    data.zoom = 1;
    data.speed = 1;
    data.invert = 0;
    data.startX = data.startY = 0;
    data.width = size.width();
    data.height = size.height();
    data.grayLevelData = WinPrintData::GrayLevelData{};
    setAnimations(data, 1, 1000, 500, 1000);
}

// Shares the full-screen area and the enter and leave values with setDesktopCapture, but its
// middle time is 180000 instead of 500.
void setWebPage(WebData& data)
{
    const QSize size = fullScreenClientSize();
    // Named as what it is, not as a desktop capture: the play log files its plays under the name.
    data.name = translated("Web Page");
    data.zoom = 1;
    data.startX = data.startY = 0;
    data.width = size.width();
    data.height = size.height();
    setAnimations(data, 1, 1000, 180000, 1000);
}

} // namespace NewMaterialDefaults
