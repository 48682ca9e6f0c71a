/*
 * Exercises the clipboard and the act templates on a small project. The fixture builds one screen
 * with a global act, a source act of two windows and an empty act; a test then selects entries by
 * uid and type, copies, pastes and looks at the resulting tree. The host stands in for the editor:
 * a test sets its pointers to say what is current, and its counters show how often a paste
 * reported back. The template tests at the end go around the clipboard and use files of their own.
 */
#include "project/CopyAndPaste.h"
#include "project/CopyPasteHost.h"
#include "project/TempletActFile.h"
#include "project/tests/ProjectFixture.h"

#include <set>

namespace {

// The editor as copy and paste sees it.
class EditorHost : public CopyPasteHost {
public:
    DisplayDevice* currentDevice() override { return device; }
    ActContent* currentWindow() override { return window; }
    ActContent* currentTopWindow() override { return topWindow; }
    Act* currentAct() override { return act; }
    Act* currentTopAct() override { return topAct; }
    // Only counted, so that a test can check how many times the clipboard asked for a refresh.
    void refreshTree() override { ++refreshes; }
    void setProjectNewest() override { ++changes; }

    DisplayDevice* device = nullptr;
    ActContent* window = nullptr;
    ActContent* topWindow = nullptr;
    Act* act = nullptr;
    Act* topAct = nullptr;
    int refreshes = 0;
    int changes = 0;
};

// Gathers the children by index into a vector, so that callers can use a range-for over a list
// that offers only count and at.
template <typename T>
std::vector<T*> children(ElementManager<T>& list)
{
    std::vector<T*> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.at(i));
    return out;
}

// Every uid below an act: its own, its windows' and their materials'. As a file
// keeps them, a weather material has none: its record stores no common part.
std::vector<std::string> uidsOf(Act& act, bool asStored = false)
{
    std::vector<std::string> uids{act.data().uid};
    for (ActContent* window : children<ActContent>(act)) {
        uids.push_back(window->data().uid);
        for (Material* material : children<Material>(*window)) {
            const bool kept = !asStored || material->data().itemtype != 28;
            // A slot is filled in either case, so the stored and the live lists have the same
            // length and compare position by position.
            uids.push_back(kept ? material->data().uid : std::string());
        }
    }
    return uids;
}

class CopyAndPasteTest : public ProjectFixture {
protected:
    CopyAndPasteTest() : model(engine), clipboard(host, path("Resource/temp.kvact"))
    {
        // The global act counts among the screen's acts. The screen therefore starts with three,
        // and the first act a paste adds is found at index 3.
        screen = model.addScreen("screen");
        global = screen->createAct(true);
        global->data().uid = "global";
        globalWindow = addWindow(*global, "gw", 8);
        source = screen->createAct(false);
        source->data().uid = "source";
        source->data().name = "节目";
        sourceWindow = addWindow(*source, "w1", 7);
        addWindow(*source, "w2", 34);
        other = screen->createAct(false);
        other->data().uid = "other";
        host.device = screen;
        clipboard.setCurrentScreen(screen);
    }

    ActContent* addWindow(Act& act, const std::string& uid, int type)
    {
        ActContent* window = act.createActContent();
        window->data().uid = uid;
        window->data().type = type;
        // The window's uid is also the prefix of its materials' uids, which keeps them distinct
        // between the windows of the fixture.
        addEveryKind(*window, uid);
        return window;
    }

    Model model;
    // Declared before the clipboard, which is given the host in the constructor: members are built
    // in this order and destroyed in the reverse one.
    EditorHost host;
    CopyAndPaste clipboard;
    DisplayDevice* screen;
    Act* global;
    ActContent* globalWindow;
    Act* source;
    ActContent* sourceWindow;
    Act* other;
};

TEST_F(CopyAndPasteTest, PastingAnActTwiceMakesDuplicatesWithFreshUids)
{
    // Taken before the copy, to show at the end that pasting renumbers the duplicates and not the
    // source.
    const std::vector<std::string> before = uidsOf(*source);
    // The window selected with its act is pasted with the act only.
    host.window = sourceWindow;
    // A selection entry is a uid with a type: 4 goes with the acts in these tests, while a window
    // is listed with the type it was created with, here 7.
    clipboard.setSelections({{"source", 4}, {"w1", 7}});
    clipboard.copy();
    EXPECT_EQ(clipboard.copiedActCount(), 1);
    EXPECT_EQ(clipboard.copiedWindowCount(), 0);

    clipboard.paste();
    // No copy in between: what was copied has to outlast a paste. Three acts plus two pasted ones
    // make the five expected below.
    clipboard.paste();
    ASSERT_EQ(screen->count(), 5);
    Act* first = screen->at(3);
    Act* second = screen->at(4);
    EXPECT_EQ(first->data().name, "节目");
    EXPECT_EQ(first->count(), 2);
    EXPECT_EQ(first->first()->count(), sourceWindow->count());

    std::set<std::string> all;
    // One set takes the uids of the three acts, so a repeat is caught both inside an act and
    // between two of them.
    for (Act* act : {source, first, second})
        for (const std::string& uid : uidsOf(*act))
            EXPECT_TRUE(all.insert(uid).second) << "repeated uid " << uid;
    EXPECT_EQ(uidsOf(*source), before);
    // One refresh and one change for each of the two pastes; the copy reports neither.
    EXPECT_EQ(host.refreshes, 2);
    EXPECT_EQ(host.changes, 2);
}

TEST_F(CopyAndPasteTest, WindowOfTheGlobalActGoesToTheCurrentTopAct)
{
    // The window comes from the global act, so the top window and top act are set here and the
    // ordinary pair stays null.
    host.topWindow = globalWindow;
    host.topAct = global;
    clipboard.setSelections({{"gw", 8}});
    clipboard.copy();
    ASSERT_EQ(clipboard.copiedWindowCount(), 1);
    clipboard.paste();
    // The original window keeps index 0 and the pasted one follows it at index 1.
    ASSERT_EQ(global->count(), 2);
    ActContent* pasted = global->at(1);
    EXPECT_NE(pasted->data().uid, "gw");
    EXPECT_EQ(pasted->data().type, 8);
    EXPECT_EQ(globalWindow->data().uid, "gw");
    ASSERT_EQ(pasted->count(), globalWindow->count());
    // The materials need fresh uids as well as the window; the first one stands for them.
    EXPECT_NE(pasted->first()->data().uid, globalWindow->first()->data().uid);
    EXPECT_EQ(pasted->background()->count(), globalWindow->background()->count());
}

TEST_F(CopyAndPasteTest, NormalWindowGoesToTheCurrentActOrANewOne)
{
    host.window = sourceWindow;
    clipboard.setSelections({{"w1", 7}});
    clipboard.copy();
    // Set only after the copy: the target is the act that is current when pasting, not when
    // copying.
    host.act = other;
    clipboard.paste();
    EXPECT_EQ(other->count(), 1);
    // With no current act the paste has to make one, which becomes the fourth act of the screen,
    // at index 3.
    host.act = nullptr;
    clipboard.paste();
    EXPECT_EQ(screen->count(), 4) << "a new act receives the window";
    EXPECT_EQ(screen->at(3)->count(), 1);
}

TEST_F(CopyAndPasteTest, EmptySelectionForgetsAndPastesNothing)
{
    clipboard.setSelections({{"source", 4}});
    clipboard.copy();
    // An empty selection drops the earlier copy at once, before copy is called again. The copy and
    // paste that follow must then leave the three acts alone and ask for no refresh.
    clipboard.setSelections({});
    EXPECT_EQ(clipboard.copiedActCount(), 0);
    clipboard.copy();
    clipboard.paste();
    EXPECT_EQ(screen->count(), 3);
    EXPECT_EQ(host.refreshes, 0);
}

TEST_F(CopyAndPasteTest, ClipboardFileHoldsTheLastCopiedAct)
{
    // The file ends up with the last act copied, not with a collection: source is copied first,
    // other replaces it, and global is passed over although it comes last in the selection.
    clipboard.setSelections({{"source", 4}, {"other", 4}, {"global", 4}});
    clipboard.copy();
    EXPECT_EQ(clipboard.copiedActCount(), 2) << "the global act is never copied";
    const QByteArray text = bytes(path("Resource/temp.kvact"));
    EXPECT_TRUE(text.contains("<uid>other</uid>"));
    EXPECT_FALSE(text.contains("<uid>source</uid>"));
}

TEST_F(CopyAndPasteTest, CopyWithoutCurrentScreenCopiesNothing)
{
    // The selected uid exists in the project, so the zero count below is due to the missing screen
    // alone.
    clipboard.setCurrentScreen(nullptr);
    clipboard.setSelections({{"source", 4}});
    clipboard.copy();
    EXPECT_EQ(clipboard.copiedActCount(), 0);
}

TEST_F(CopyAndPasteTest, TemplateRoundTripsWithItsStoredUids)
{
    TempletActFile templet;
    templet.setOwner(screen);
    templet.setAct(source);
    ASSERT_EQ(templet.save(path("a.kvtempl")), 0);

    DisplayDevice* target = model.addScreen("target");
    // A second object does the loading, so nothing can be left over from the one that saved.
    TempletActFile loader;
    loader.setOwner(target);
    Act* loaded = loader.load(path("a.kvtempl"));
    ASSERT_NE(loaded, nullptr);
    // The loaded act is added to the owner's list as well as returned.
    EXPECT_EQ(target->count(), 1);
    // Loading keeps the stored uids, unlike a paste. The source is listed as a file would keep it,
    // since the loaded act can only have what was written.
    EXPECT_EQ(uidsOf(*loaded), uidsOf(*source, true));
    // No setAct here: the loader holds the act it has just loaded and saves that one. Equal bytes
    // then show that nothing was lost or altered on the way.
    ASSERT_EQ(loader.save(path("b.kvtempl")), 0);
    EXPECT_EQ(bytes(path("a.kvtempl")), bytes(path("b.kvtempl")));

    EXPECT_EQ(loader.load(path("missing.kvtempl")), nullptr);
    // The count is still one, so the failed load added no act to the screen.
    EXPECT_EQ(target->count(), 1);
    EXPECT_EQ(templet.save(path("no/folder/x.kvtempl")), -1);
}

TEST_F(CopyAndPasteTest, ATemplateWithoutAnActAddsNothing)
{
    QFile file(path("windowonly.kvtempl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Well-formed text with a window directly under the root and no act around it, so the load has
    // to fail for want of an act and not because of broken markup.
    file.write("<LedFile><ActContent><module_ver>1.030000</module_ver></ActContent></LedFile>");
    file.close();

    DisplayDevice* target = model.addScreen("target");
    TempletActFile loader;
    loader.setOwner(target);
    EXPECT_EQ(loader.load(file.fileName()), nullptr);
    EXPECT_EQ(target->count(), 0);
    // The loader itself must not be left holding a half-made act either.
    EXPECT_EQ(loader.act(), nullptr);
}

} // namespace
