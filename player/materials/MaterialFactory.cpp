/*
 * Turns a material's type number into a new object through one shared table of maker functions,
 * guarded by its mutex. createMaterial looks a number up and runs its maker; registerMaterialKind
 * adds further numbers.
 */
#include "MaterialFactory.h"

#include "KVPicture.h"
#include "clock/CClock.h"
#include "colourtext/DynamicText.h"
#include "flash/VideoFlash.h"
#include "gif/GifPlay.h"
#include "live/DesktopShotcut.h"
#include "live/WebItem.h"
#include "table/TablePicture.h"
#include "text/SimpleText.h"
#include "text/TimingText.h"
#include "video/VideoVlc.h"
#include "weather/WeatherItem.h"

#include <map>
#include <mutex>

namespace {
template <typename Kind>
Material* make()
{
    return new Kind();
}

struct Registry {
    std::mutex mutex;
    // Numbers may share a class, as 13, 16, 17, 18 and 23 do; the maker takes no argument, so the
    // new object is not told which was asked for.
    std::map<unsigned, MaterialMaker> makers{
        {11, &make<KVPicture>},
        {12, &make<SimpleText>},
        {13, &make<TablePicture>},
        {14, &make<GifPlay>},
        {15, &make<CClock>},
        {16, &make<TablePicture>},
        {17, &make<TablePicture>},
        {18, &make<TablePicture>},
        {20, &make<VideoFlash>},
        {21, &make<VideoVlc>},
        {23, &make<TablePicture>},
        {26, &make<TimingText>},
        {28, &make<WeatherItem>},
        {29, &make<WebItem>},
        {30, &make<DesktopShotcut>},
        {33, &make<DynamicText>},
        {40, &make<VideoVlc>},
    };
};

Registry& registry()
{
    static Registry instance;
    return instance;
}
} // namespace

// The maker runs with the mutex held, so a material's constructor must not call back into this
// table.
Material* createMaterial(unsigned type)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    auto it = r.makers.find(type);
    return it == r.makers.end() ? nullptr : it->second();
}

// emplace leaves an existing entry alone: a second maker for 12 is dropped and the answer is
// false.
bool registerMaterialKind(unsigned type, MaterialMaker make)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    return r.makers.emplace(type, make).second;
}
