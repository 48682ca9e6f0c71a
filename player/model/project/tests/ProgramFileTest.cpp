/*
 * Checks saving and loading of whole projects. Most tests build a model, save it, sometimes edit
 * the saved text, and load the result into a second model made for the purpose. Comparing the
 * bytes of a file with those saved again after loading covers fields that are not checked singly.
 * The edited files cover a cut file, another version, unknown material kinds, false counts and
 * elements out of order. The files lie in the fixture's temporary folder, and the fixture's host
 * notes the screens that loading creates.
 */
#include "archive/ProjectFolder.h"
#include "CpuTime.h"
#include "project/ProgramFile.h"
#include "project/tests/ProjectFixture.h"

#include <QDir>

namespace {

// Makes an armed weekly task that lasts one hour: a start of 2'000'000'000 gives an end of
// 2'000'003'600. The end mode decides which extra value is set: 9 gets a brightness of 180, 8 gets
// a project path, and other modes get neither.
timingtask_data* addTask(CommandTimer& commands, int endMode, int64_t start)
{
    timingtask_data* task = commands.newTask();
    task->current_status = true;
    task->weeklylimited = true;
    task->weekdayflag = {true, false, true, false, true, false, true};
    task->starttime = start;
    task->endtime = start + 3600;
    task->extend_data.endMode = endMode;
    task->extend_data.brightValue = endMode == 9 ? 180 : 0;
    task->extend_data.proFilePath = endMode == 8 ? QStringLiteral("/srv/shows/晚上.kvpro") : QString();
    return task;
}

// Makes a window with its own record set and its background filled with materials. The window's
// own materials are left to the caller, so a window can also be built with none. The non-ASCII
// names and the backslash in the image path have to come through a save unchanged.
ActContent* addWindow(Act& act, const std::string& uid, int type)
{
    ActContent* window = act.createActContent();
    WindowData& d = window->data();
    d.uid = uid;
    d.type = type;
    d.name = "窗口 " + uid;
    d.x = 10;
    d.width = 320;
    d.height = 64;
    d.BackColor = 0x123456;
    d.BackImgPath = "media\\back.png";
    d.bBackGround = true;
    WindowDataBackGroundEffect effect;
    effect.uid = uid + "-effect";
    effect.BackGroundMode = 2;
    effect.BackGroundFilePath = "/srv/media/雪.gif";
    // The same effect twice, so the list has more than one entry to write and read back.
    d.GroundEffectList = {effect, effect};
    WindowData& back = window->background()->data();
    back.uid = uid + "-bg";
    back.bBackGround = true;
    addEveryKind(*window->background(), uid + "-bg");
    return window;
}

// Two screens; the first with a global act and a timed act, the second plain.
void buildProject(Model& model)
{
    addTask(model.commands, 6, 2'000'000'000);
    addTask(model.commands, 8, 2'100'000'000);
    // Above 2'147'483'647, the largest signed 32-bit value, so a start time narrowed on its way
    // through the file would show.
    addTask(model.commands, 9, 2'300'000'000); // after 2038
    model.commands.setValide(1);

    DisplayDevice* first = model.addScreen("screen-1");
    first->data().screenWidth = 512;
    first->data().name = "主屏";
    Act* global = first->createAct(true);
    global->data().uid = "act-global";
    addEveryKind(*addWindow(*global, "win-g", 8), "win-g");
    Act* timed = first->createAct(false);
    timed->data().uid = "act-timed";
    timed->data().playMode = 2;
    timed->data().timingtask_list.vaild_flag = true;
    timed->data().timingtask_list.task_sum = 1;
    // Sized to match task_sum, which is a separate field; the task itself is then filled in place.
    timed->data().timingtask_list.tasks.resize(1);
    // Later than the fixture's clock of 2'200'000'000, so this play still lies ahead when the
    // project is loaded.
    timed->data().timingtask_list.tasks[0].starttime = 2'250'000'000;
    timed->data().timingtask_list.tasks[0].current_status = true; // as the editor makes it
    addEveryKind(*addWindow(*timed, "win-1", 7), "win-1");
    // Has no materials of its own, only those of its background.
    addWindow(*timed, "win-2", 34);

    DisplayDevice* second = model.addScreen("screen-2");
    second->data().screenStartX = 512;
    Act* plain = second->createAct(false);
    plain->data().uid = "act-plain";
    addEveryKind(*addWindow(*plain, "win-3", 7), "win-3");
}

void addPicture(ActContent& window, const std::string& uid)
{
    Material* picture = createMaterial(11);
    picture->data().itemtype = 11;
    picture->data().uid = uid;
    window.addMaterial(picture);
}

// Looks the act up by uid rather than by position and gives null when the screen has none, which
// the callers assert before using it.
Act* actWithUid(DisplayDevice& screen, const std::string& uid)
{
    for (int32_t i = 0; i < screen.count(); ++i) {
        if (screen.at(i)->data().uid == uid)
            return screen.at(i);
    }
    return nullptr;
}

using ProgramFileTest = ProjectFixture;

TEST_F(ProgramFileTest, SavedProjectReloadsAndSavesToTheSameFile)
{
    Model original(engine);
    buildProject(original);
    ASSERT_EQ(ProgramFile(original.screens, original.commands, engine).save(path("a.kvpro")), 0);

    Model loaded(engine);
    ASSERT_EQ(ProgramFile(loaded.screens, loaded.commands, engine).load(path("a.kvpro")), 0);
    // Building the original adds its screens directly, without the host, so the two noted here
    // come from the load.
    EXPECT_EQ(root.screens.size(), 2u) << "the host is told of every loaded screen";
    ASSERT_EQ(loaded.screens.count(), 2);
    DisplayDevice* first = loaded.screens.first();
    EXPECT_EQ(first->data().uid, "screen-1");
    ASSERT_NE(first->globalAct(), nullptr);
    EXPECT_EQ(first->globalAct()->data().uid, "act-global");
    // The global act and the timed one; the global act counts in the list too.
    EXPECT_EQ(first->count(), 2);
    EXPECT_EQ(loaded.commands.count(), 3);
    EXPECT_EQ(loaded.commands.isValide(), 1);

    ASSERT_EQ(ProgramFile(loaded.screens, loaded.commands, engine).save(path("b.kvpro")), 0);
    const QByteArray a = bytes(path("a.kvpro"));
    EXPECT_FALSE(a.isEmpty());
    // The second file was written from the loaded model, so a field dropped or changed by the load
    // would make the two differ.
    EXPECT_EQ(a, bytes(path("b.kvpro")));
    // Equal files alone would not reveal a kind that saving leaves out, since it would be absent
    // from both. The kinds are therefore looked for by number in the first file.
    EXPECT_TRUE(a.contains("<Material_Type>11</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>12</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>15</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>20</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>26</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>14</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>21</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>29</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>30</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>40</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>33</Material_Type>"));
    EXPECT_TRUE(a.contains("<Material_Type>28</Material_Type>"));
    for (int pages : {13, 16, 17, 18, 23})
        EXPECT_TRUE(a.contains(QStringLiteral("<Material_Type>%1</Material_Type>").arg(pages).toUtf8())) << pages;
    // Samples of nested content: table pages with a non-ASCII path, the weather record,
    // backgrounds and their effects.
    EXPECT_TRUE(a.contains("<TableData>"));
    EXPECT_TRUE(a.contains("页/2.png"));
    EXPECT_TRUE(a.contains("<WeatherData>"));
    EXPECT_TRUE(a.contains("<Background>"));
    EXPECT_TRUE(a.contains("<WindowDataBackGroundEffect>"));
}

// The file keeps each task's armed state, but a timed play's is not taken from
// it: loaded, every timed play is armed, so the clock alone says whether it is due.
// Timed commands keep theirs.
TEST_F(ProgramFileTest, ALoadArmsEveryTimedPlayAndKeepsTheCommandsState)
{
    Model original(engine);
    buildProject(original);
    Act* timed = actWithUid(*original.screens.first(), "act-timed");
    ASSERT_NE(timed, nullptr);
    // The play and the command are both disarmed before saving. Only the play may come back armed,
    // which shows that the two kinds of task are treated differently.
    timed->data().timingtask_list.tasks[0].current_status = false; // fired, as it played
    original.commands.first()->current_status = false;
    ASSERT_EQ(ProgramFile(original.screens, original.commands, engine).save(path("a.kvpro")), 0);
    // Makes sure that a disarmed state did reach the file; otherwise the check after loading would
    // prove little.
    ASSERT_TRUE(bytes(path("a.kvpro")).contains("<current_status>0</current_status>"));

    Model loaded(engine);
    ASSERT_EQ(ProgramFile(loaded.screens, loaded.commands, engine).load(path("a.kvpro")), 0);
    Act* loadedTimed = actWithUid(*loaded.screens.first(), "act-timed");
    ASSERT_NE(loadedTimed, nullptr);
    EXPECT_TRUE(loadedTimed->data().timingtask_list.tasks[0].current_status);
    EXPECT_FALSE(loaded.commands.first()->current_status);
}

TEST_F(ProgramFileTest, FileThatCannotBeReadLeavesTheOpenProjectAsItWas)
{
    Model source(engine);
    buildProject(source);
    ASSERT_EQ(ProgramFile(source.screens, source.commands, engine).save(path("a.kvpro")), 0);
    const QByteArray whole = bytes(path("a.kvpro"));
    // The first half only, so the elements still open at the cut are never closed.
    writeBytes(path("cut.kvpro"), whole.left(whole.size() / 2));
    QByteArray otherVersion = whole;
    // Replaces the first 1.03 in the text by another number of the same length; the rest of the
    // file stays valid.
    otherVersion.replace(otherVersion.indexOf("1.03"), 4, "1.02");
    writeBytes(path("version.kvpro"), otherVersion);

    Model open(engine);
    ProgramFile file(open.screens, open.commands, engine);
    ASSERT_EQ(file.load(path("a.kvpro")), 0);
    // Set after the good load, because loading sets the folder itself. A failed load must leave
    // this value in place.
    setProjectFolder(QStringLiteral("/kept"));
    DisplayDevice* screen = open.screens.first();
    for (const char* bad : {"cut.kvpro", "version.kvpro", "missing.kvpro"}) {
        EXPECT_EQ(file.load(path(bad)), -1) << bad;
        // Compares the pointer and not the uid: the very same screen object has to survive, not an
        // equal one built again.
        EXPECT_EQ(open.screens.first(), screen) << bad;
        EXPECT_EQ(open.screens.count(), 2) << bad;
        EXPECT_EQ(open.commands.count(), 3) << bad;
    }
    EXPECT_EQ(projectFolder(), QStringLiteral("/kept"));
    ASSERT_EQ(file.save(path("again.kvpro")), 0);
    // Saving once more compares the whole content of the open project with the original file,
    // beyond the counts checked above.
    EXPECT_EQ(bytes(path("again.kvpro")), whole);
}

TEST_F(ProgramFileTest, UnknownMaterialKindIsPassedOver)
{
    Model source(engine);
    ActContent* window = source.addScreen("s")->createAct(false)->createActContent();
    for (const char* uid : {"p1", "p2", "p3"})
        addPicture(*window, uid);
    ASSERT_EQ(ProgramFile(source.screens, source.commands, engine).save(path("a.kvpro")), 0);
    QByteArray text = bytes(path("a.kvpro"));
    const QByteArray type = "<Material_Type>11<";
    // The inner search finds the first picture's type and the outer one starts a character later,
    // so the second of the three is changed. The pattern ends with the opening bracket of the
    // closing tag, so only the exact number 11 matches.
    text.replace(text.indexOf(type, text.indexOf(type) + 1), type.size(), "<Material_Type>99<");
    writeBytes(path("unknown.kvpro"), text);

    Model loaded(engine);
    ASSERT_EQ(ProgramFile(loaded.screens, loaded.commands, engine).load(path("unknown.kvpro")), 0);
    ActContent* read = loaded.screens.first()->first()->first();
    // The unknown material leaves no gap: p3 moves up to index 1, and its record is still matched
    // to it and not to its skipped neighbour.
    ASSERT_EQ(read->count(), 2);
    EXPECT_EQ(read->at(0)->data().uid, "p1");
    EXPECT_EQ(read->at(1)->data().uid, "p3");
}

TEST_F(ProgramFileTest, DamagedCountsMakeNothingUp)
{
    Model source(engine);
    addPicture(*source.addScreen("s")->createAct(false)->createActContent(), "p0");
    // This screen has a window without materials. It shows that reading goes on correctly after
    // the false counts in the first screen.
    source.addScreen("second")->createAct(false)->createActContent();
    source.commands.newTask();
    ASSERT_EQ(ProgramFile(source.screens, source.commands, engine).save(path("a.kvpro")), 0);
    QByteArray text = bytes(path("a.kvpro"));
    // Lists that hold one element now claim two thousand million, and the list of two screens
    // claims three. The closing tag in the second pattern keeps it from matching the large number
    // just written.
    text.replace("<count_ele>1</count_ele>", "<count_ele>2000000000</count_ele>");
    text.replace("<count_ele>2</count_ele>", "<count_ele>3</count_ele>");
    text.replace("<nCount_Element>1</nCount_Element>", "<nCount_Element>2000000000</nCount_Element>");
    // The only picture becomes an unknown kind, so its window has to end up with none although its
    // count promises many.
    text.replace("<Material_Type>11<", "<Material_Type>99<");
    writeBytes(path("counts.kvpro"), text);

    Model loaded(engine);
    ASSERT_EQ(ProgramFile(loaded.screens, loaded.commands, engine).load(path("counts.kvpro")), 0);
    // The lists end where the elements end: two screens and not three, one act, one window and one
    // command.
    ASSERT_EQ(loaded.screens.count(), 2);
    EXPECT_EQ(loaded.screens.at(1)->data().uid, "second");
    EXPECT_EQ(loaded.screens.at(1)->count(), 1);
    EXPECT_EQ(loaded.screens.first()->count(), 1);
    EXPECT_EQ(loaded.screens.first()->first()->count(), 1);
    EXPECT_EQ(loaded.screens.first()->first()->first()->count(), 0);
    EXPECT_EQ(loaded.commands.count(), 1);
}

// The same window twice: each type followed by its record, and all types before
// all records, so that every record and every type after the first is read out of
// order. Each such lookup used to rescan the window from its first child, and the
// second file took many times as long as the first.
TEST_F(ProgramFileTest, AWindowReadOutOfOrderLoadsAsFastAsOneReadInOrder)
{
    Model source(engine);
    addPicture(*source.addScreen("s")->createAct(false)->createActContent(), "p0");
    ASSERT_EQ(ProgramFile(source.screens, source.commands, engine).save(path("one.kvpro")), 0);
    const QByteArray one = bytes(path("one.kvpro"));
    const int materials = 20000;
    const QByteArray type = "<Material_Type>11</Material_Type>";
    // Only the first and the last record carry a uid, as these are the two checked after loading.
    // The rest are empty, which keeps the text short and leaves the lookups as the main work.
    auto record = [](int i) -> QByteArray {
        if (i != 0 && i != materials - 1)
            return "<ImageData/>";
        return "<ImageData><MaterialBase><uid>p" + QByteArray::number(i) + "</uid></MaterialBase></ImageData>";
    };
    QByteArray inOrder, crossed, records;
    for (int i = 0; i < materials; ++i) {
        // For three materials the first text reads type, record, type, record, type, record, and
        // the second type, type, type, record, record, record. Both hold the same elements.
        inOrder += type + record(i);
        crossed += type;
        records += record(i);
    }
    crossed += records;

    auto loadWith = [&](const QByteArray& content, const QString& name) -> qint64 {
        QByteArray text = one;
        const QByteArray countOfOne = "<count_ele>1</count_ele>"; // the window's is the last
        text.replace(text.lastIndexOf(countOfOne), countOfOne.size(),
                     "<count_ele>" + QByteArray::number(materials) + "</count_ele>");
        const QByteArray recordEnd = "</ImageData>";
        const int first = text.indexOf("<Material_Type>");
        // Cuts from the picture's type through the end of its record and puts the generated
        // content there. The position is looked up after the count was replaced, since the longer
        // number moves what follows it.
        text.replace(first, text.indexOf(recordEnd, first) + recordEnd.size() - first, content);
        writeBytes(path(name), text);

        Model loaded(engine);
        // The process's own CPU time: what else the machine runs leaves it as it is.
        const qint64 before = processCpuMs();
        EXPECT_EQ(ProgramFile(loaded.screens, loaded.commands, engine).load(path(name)), 0);
        const qint64 elapsed = processCpuMs() - before;
        ActContent* read = loaded.screens.first()->first()->first();
        EXPECT_EQ(read->count(), materials) << name.toStdString();
        // A failed EXPECT does not stop the test, so the last index is used only when the count is
        // right.
        if (read->count() == materials) {
            EXPECT_EQ(read->first()->data().uid, "p0");
            EXPECT_EQ(read->at(materials - 1)->data().uid, numbered("p", materials - 1));
        }
        return elapsed;
    };
    loadWith(inOrder, "inorder.kvpro"); // the first load also grows the heap
    const qint64 inOrderMs = loadWith(inOrder, "inorder.kvpro");
    const qint64 crossedMs = loadWith(crossed, "crossed.kvpro");
    // The limit grows with the measured time: 100 ms in order allows less than 500 ms crossed. The
    // fixed 200 ms keeps short runs from failing on the coarseness of the measurement.
    EXPECT_LT(crossedMs, 3 * inOrderMs + 200) << "in order: " << inOrderMs << " ms";
}

TEST_F(ProgramFileTest, FailedSaveIsReportedAndLeavesNoFile)
{
    Model model(engine);
    buildProject(model);
    // The folder does not exist and saving must not create it, so the error has to come back as
    // -1.
    EXPECT_EQ(ProgramFile(model.screens, model.commands, engine).save(path("no/such/folder/a.kvpro")), -1);
    EXPECT_FALSE(QFile::exists(path("no/such/folder/a.kvpro")));
}

TEST_F(ProgramFileTest, RelativeMediaResolveAgainstTheProjectFolder)
{
    Model model(engine);
    buildProject(model);
    QDir(dir.path()).mkpath("show");
    ASSERT_EQ(ProgramFile(model.screens, model.commands, engine).save(path("show/p.kvpro")), 0);
    // Loading sets the folder against which media paths are resolved, but the working directory of
    // the process must stay as it was.
    const QString before = QDir::currentPath();
    Model loaded(engine);
    ASSERT_EQ(ProgramFile(loaded.screens, loaded.commands, engine).load(path("show/p.kvpro")), 0);
    EXPECT_EQ(QDir::currentPath(), before);
    const QString folder = QDir(path("show")).absolutePath();
    // A relative path is put under the project's folder with its backslashes turned into slashes.
    EXPECT_EQ(resolveMediaPath("media\\a.png"), folder + "/media/a.png");
    EXPECT_EQ(resolveMediaPath("media/sub/b.png"), folder + "/media/sub/b.png");
    EXPECT_EQ(resolveMediaPath("/abs/c.png"), "/abs/c.png");
    // A path with a drive letter counts as absolute on any platform and keeps its backslashes.
    EXPECT_EQ(resolveMediaPath("D:\\win\\d.png"), "D:\\win\\d.png");
    EXPECT_EQ(resolveMediaPath(""), "");
}

} // namespace
