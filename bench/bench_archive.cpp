// The XML archive on a project of N materials: saving, loading into records, and
// TinyXML alone parsing the same file (the floor a load cannot beat); and a whole
// program file of N materials loaded into the program tree. Loading grows
// linearly: the times at 5000 stay near ten times those at 500.
#include "ManualClock.h"
#include "MaterialFactory.h"
#include "MessageEngine.h"
#include "archive/ArchiveXML.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "project/ProgramFile.h"
#include "records/ClockData.h"
#include "records/FragmentData.h"
#include "records/ImageData.h"
#include "records/LEDScreenData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/WindowData.h"
#include "system/CommandTimer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <tinyxml.h>

namespace {

// Item i is of kind i % kKinds and is element i / kKinds of that kind's vector. Both switches
// below have this many branches, the last as default, so a new kind means changing all three
// together.
const int kKinds = 5;

// One screen, one act, one window holding the materials, kinds taken in turn.
struct Project {
    LEDScreenData screen;
    FragmentData act;
    WindowData window;
    std::vector<ImageData> pictures;
    std::vector<SingleLineTxtData> texts;
    std::vector<ClockData> clocks;
    std::vector<MediaData> videos;
    std::vector<TableData> tables;

    // Seven materials, for example, make two pictures, two texts and one each of clocks, videos
    // and tables. Each record gets its own string so that the saved ones differ. The vectors are
    // sized here, and loading fills the records already present.
    explicit Project(int materials)
    {
        for (int i = 0; i < materials; ++i) {
            const std::string n = std::to_string(i);
            switch (i % kKinds) {
            case 0: pictures.emplace_back().path = "/media/pictures/picture" + n + ".png"; break;
            case 1: texts.emplace_back().simpletext = "Welcome to the show, line " + n; break;
            case 2: clocks.emplace_back().uid = "clock-" + n; break;
            case 3: videos.emplace_back().widgetdisplaypath = "/media/video/clip" + n + ".mp4"; break;
            default: tables.emplace_back().imgList = {"/media/pages/" + n + "_0.png", "/media/pages/" + n + "_1.png"}; break;
            }
        }
    }

    int materials() const
    {
        return static_cast<int>(pictures.size() + texts.size() + clocks.size() + videos.size() + tables.size());
    }

    // One routine for both directions, so a load asks for the records in exactly the order a save
    // wrote them. The number of materials is not stored: the project being loaded must have been
    // made with the same count as the saved one.
    void serialize(ILedFile& archive, bool save)
    {
        screen.serialize(archive, save);
        act.serialize(archive, save);
        window.serialize(archive, save);
        const int count = materials();
        for (int i = 0; i < count; ++i) {
            // For i = 7 the kind is 2 and the item 1: the second clock, which is where the
            // constructor put it.
            const size_t item = static_cast<size_t>(i / kKinds);
            // Written as 0 for every material, and the value read back is not used: the kind
            // follows from the position alone.
            int32_t type = 0;
            save ? archive.writeInt("Material_Type", type, ILedFile::FlagValue)
                 : archive.readInt(type, "Material_Type", ILedFile::FlagValue);
            switch (i % kKinds) {
            case 0: pictures[item].serialize(archive, save); break;
            case 1: texts[item].serialize(archive, save); break;
            case 2: clocks[item].serialize(archive, save); break;
            case 3: videos[item].serialize(archive, save); break;
            default: tables[item].serialize(archive, save); break;
            }
        }
    }
};

// The file lies in dir and goes when dir is destroyed, so the caller must keep dir for as long as
// it uses the path.
QString savedProject(const QTemporaryDir& dir, int materials)
{
    const QString path = dir.filePath("project.kvpro");
    Project project(materials);
    ArchiveXML archive;
    archive.open(path, ILedFile::ModeWrite);
    project.serialize(archive, true);
    archive.close();
    return path;
}

// The project is built once, outside the timing. Each round rewrites the same file, and close() is
// timed with it because its result tells whether the save succeeded.
void BM_ArchiveSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.kvpro");
    Project project(static_cast<int>(state.range(0)));
    ArchiveXML archive;
    for (auto _ : state) {
        archive.open(path, ILedFile::ModeWrite);
        project.serialize(archive, true);
        if (archive.close() != 0)
            state.SkipWithError("save failed");
    }
}

void BM_ArchiveLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const int materials = static_cast<int>(state.range(0));
    const QString path = savedProject(dir, materials);
    ArchiveXML archive;
    for (auto _ : state) {
        // A fresh project each round, so no load meets records filled by the one before. Making
        // it, with its strings, is part of the time measured.
        Project project(materials);
        if (archive.open(path, ILedFile::ModeRead) != 0)
            state.SkipWithError("load failed");
        project.serialize(archive, false);
        benchmark::DoNotOptimize(project);
    }
}

void BM_TinyXmlParse(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = savedProject(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The file is read anew each round, so the floor holds the reading as well as the parse.
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        TiXmlDocument document;
        document.Parse(bytes.constData(), nullptr, TIXML_ENCODING_UTF8);
        benchmark::DoNotOptimize(document.RootElement());
    }
}

// The screens and timed commands a program file fills, on a manual engine.
struct ProgramTree {
    ProgramTree() { engine.init(0); }
    ~ProgramTree()
    {
        // The reference taken here keeps the screen alive for clear() once the list has let it go,
        // and release() gives it back. The list is emptied from its front until first() returns
        // null, and only then is the engine shut down.
        while (DisplayDevice* screen = screens.first()) {
            screen->addRef();
            screens.remove(screen);
            screen->clear();
            screen->release();
        }
        engine.shutdown();
    }
    int load(const QString& path) { return ProgramFile(screens, commands, engine).load(path); }

    // The order of these members matters: the engine is built on the clock and the commands on the
    // screens, and destruction runs in reverse.
    ManualClock clock;
    MessageEngine engine{clock};
    ElementManager<DisplayDevice> screens;
    CommandTimer commands{screens};
};

// One window of N pictures, every other one stored as a kind this build does not
// make, whose record the loader passes over.
QString savedProgram(const QTemporaryDir& dir, int materials)
{
    const QString path = dir.filePath("program.kvpro");
    // This tree serves only to write the file; it is torn down on return, and a load starts from
    // an empty tree of its own.
    ProgramTree tree;
    auto* screen = new DisplayDevice;
    screen->init(&tree.engine, nullptr);
    tree.screens.append(screen);
    ActContent* window = screen->createAct(false)->createActContent();
    for (int i = 0; i < materials; ++i) {
        Material* picture = createMaterial(11);
        // The material itself is always made as kind 11; only the number stored in its record is
        // changed afterwards. Even positions get 99 and odd ones 11, so 500 materials give 250 of
        // each.
        picture->data().itemtype = i % 2 ? 11 : 99;
        picture->data().uid = "picture-" + std::to_string(i);
        window->addMaterial(picture);
    }
    ProgramFile(tree.screens, tree.commands, tree.engine).save(path);
    return path;
}

void BM_ProgramFileLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = savedProgram(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Setting up the tree, starting its engine and tearing it all down at the end of the round
        // are timed along with the load.
        ProgramTree tree;
        if (tree.load(path) != 0)
            state.SkipWithError("load failed");
    }
}

} // namespace

BENCHMARK(BM_ArchiveSave)->Arg(500)->Unit(benchmark::kMillisecond);
// Loading and parsing run at the same two sizes, so each load has a floor for its own N.
BENCHMARK(BM_ArchiveLoad)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXmlParse)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramFileLoad)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
