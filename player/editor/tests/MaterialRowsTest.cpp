/*
 * Checks the two lookups that fill a row of the material table: the icon chosen by kind, and the
 * text chosen by kind and window mode. The functions are called directly on plain records, so no
 * widget or window is needed.
 */
#include "MaterialRows.h"

#include "EditorResources.h"

#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/TimingData.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "records/WinPrintData.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(MaterialRows, IconByKindWithTheSingleLineIconForTheRest)
{
    // Kind 12 and the unknown kind 99 expect the same icon, which shows that a kind without an
    // entry of its own falls back to it.
    const std::pair<int, const char*> icons[] = {
        {11, ":/main_page/images/P7_Icon/image_icon.png"},
        {21, ":/main_page/images/P7_Icon/video_icon.png"},
        {16, ":/main_page/images/doc_icon.png"},
        {40, ":/main_page/images/P7_Icon/video_camera.png"},
        {12, ":/main_page/images/P7_Icon/simpleText_item.png"},
        {99, ":/main_page/images/P7_Icon/simpleText_item.png"},
    };
    for (const auto& icon : icons)
        EXPECT_EQ(MaterialRows::iconPath(icon.first), QLatin1String(icon.second)) << icon.first;
}

// A row icon that is missing from the resources leaves its row without a picture.
TEST(MaterialRows, EveryKindsIconIsAResource)
{
    // Paths that begin with a colon are looked up in Qt's compiled-in resources, which must be
    // registered before QFile can find them.
    ensureEditorResources();
    // Runs through numbers that have no icon of their own as well, so the fallback icon is checked
    // along with the rest.
    for (int kind = 0; kind <= 45; ++kind)
        EXPECT_TRUE(QFile::exists(MaterialRows::iconPath(kind))) << MaterialRows::iconPath(kind).toStdString();
}

TEST(MaterialRows, TextsFollowTheKindAndTheWindowMode)
{
    ImageData picture;
    picture.path = "/media/a.png";
    SingleLineTxtData text{12};
    text.FilePath = "/media/t.txt";
    // Thirteen characters, so modes that show the text itself cut it to the first ten and add
    // dots; the ten characters of shortText fit and stay whole.
    text.simpletext = "0123456789abc";
    SingleLineTxtData shortText{33};
    shortText.FilePath = "/media/c.txt";
    shortText.simpletext = "0123456789";
    GifData gif;
    gif.widgetdisplaypath = "/media/g.gif";
    MediaData video;
    video.widgetdisplaypath = "/media/v.mp4";
    TimingData timer;
    timer.name = "Timing";
    WeatherData weather;
    TableData sheet;
    // The path shown for this kind comes from tab_json_path, so that is the field filled here.
    sheet.itemtype = 23;
    sheet.tab_json_path = "/media/s.json";
    WinPrintData capture;
    capture.name = "WinPrint";
    WebData web;
    web.itemtype = 29;
    web.url = "http://127.0.0.1/";

    struct Case {
        // A reference, so the records above must outlive the table of cases; it also lets records
        // of different types share one list.
        const MaterialBase& material;
        int mode;
        const char* text;
    };
    // A null text stands for the translated weather name, while an empty string expects an empty
    // row. Timing and weather show their names in mode 0 but nothing in modes 2 and 3
    // respectively, whereas the capture keeps its name in mode 2.
    const Case cases[] = {
        {picture, 0, "/media/a.png"},      {text, 0, "/media/t.txt"},     {text, 2, "0123456789..."},
        {shortText, 3, "0123456789"},      {shortText, 1, "/media/c.txt"}, {gif, 0, "/media/g.gif"},
        {video, 1, "/media/v.mp4"},        {timer, 0, "Timing"},           {timer, 2, ""},
        {weather, 0, nullptr},           {weather, 3, ""},               {sheet, 0, "/media/s.json"},
        {capture, 2, "WinPrint"},          {web, 0, "http://127.0.0.1/"},
    };
    // A weather row is named in the player's language.
    for (const Case& c : cases)
        EXPECT_EQ(MaterialRows::text(c.material, c.mode), c.text ? QString::fromUtf8(c.text) : QObject::tr("Weather"))
            << "kind " << c.material.itemtype << " mode " << c.mode;
}

} // namespace
