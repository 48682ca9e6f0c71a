/*
 * Runs the guide against the player boxes' manager while a recording link collects the frames it
 * sends. The tests choose a card by its identifier, look at the listed cards while the test window
 * is up and again afterwards, and so show which card is sized and that it is put back. A missing
 * identifier stops the guide before it opens a window; an unknown one lets it go on without
 * touching a card.
 */
#include "GuideFixture.h"
#include "MediaCrate.h"
#include "RecordingDialogs.h"
#include "RecordingLink.h"
#include "Step2Widget.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <cstring>

namespace {

// The wizard on the player boxes' manager in working mode 13, two cards listed,
// the manager sending into a recording link.
class GuideW1 : public ::testing::Test, public GuideDriver {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        // The folder is set before the hub is asked for, so that a hub created by the next call
        // already works in the temporary folder.
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub* hub = CentralHub::instance();
        hub->setDialogs(&boxes);
        hub->setWorkingMode(WorkingPlayerBoxW1, CommNetwork);
        crate = hub->getMediaCrateManager();
        crate->setupCommunicationInterface(&boxLink);
        ASSERT_NE(crate->getCurrentUnitboxPara(), nullptr);
        crate->unitBoxList()->append({card("W1-CARD-A", 100, 10), card("W1-CARD-B", 200, 20)});
        describeTestBox(*crate->getCurrentUnitboxPara());
    }

    void TearDown() override
    {
        // The panel goes first, while the hub it works with still exists.
        panel.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    static UnitBoxPara* card(const char* id, int width, int startX)
    {
        auto* box = new UnitBoxPara{};
        // No terminator is copied: the braces above zero the record, so the bytes after the
        // identifier are already 0. The identifier has to fit into cpuidStr.
        std::memcpy(box->cpuidStr, id, std::strlen(id));
        box->boxWidth = uint16_t(width);
        box->boxHeight = 48;
        box->boxStartX = uint16_t(startX);
        return box;
    }

    UnitBoxPara& box(int index) const { return *crate->getUniboxList()->at(index); }
    QString idOf(int index) const { return MediaCrate::w1Identifier(box(index)); }

    // The sizes and places of the listed cards: width, height, x.
    QList<QList<int>> boxSizes() const
    {
        QList<QList<int>> sizes;
        for (const UnitBoxPara* listed : *crate->getUniboxList())
            sizes << QList<int>{listed->boxWidth, listed->boxHeight, listed->boxStartX};
        return sizes;
    }

    QTemporaryDir documents;
    dialogs::RecordingDialogs boxes;
    RecordingLink boxLink;
    MediaCrate* crate = nullptr;
};

TEST_F(GuideW1, OnlyTheCardWithTheIdentifierIsSizedAndRestored)
{
    // The sizes are copied as numbers, so this snapshot does not follow later changes to the
    // cards.
    const QList<QList<int>> before = boxSizes();
    open(GuideMainPanel::Quick, idOf(1));
    describe(32, 16, "1/8");
    QList<QList<int>> during;
    // The callback reads the sizes while the test window is up. By then the second card has gone
    // from 200 x 48 at 20 to 128 x 64 at 0, which is four modules of 32 columns by four of 16
    // rows.
    nextToTracing([&] { during = boxSizes(); });
    ASSERT_EQ(during.size(), 2);
    EXPECT_EQ(during[0], before[0]);
    EXPECT_EQ(during[1], QList<int>({128, 64, 0})) << "fitted to whole modules at the origin";
    EXPECT_EQ(boxSizes(), before);
    // 16 rows / 8 lines / 2 groups = 1 line of the 128-pixel box; then off again.
    EXPECT_EQ(testWindowStates(boxLink.frames), QList<QList<int>>({{1, 128, 64}, {0, 0, 0}}));
    EXPECT_EQ(crate->getCurrentUnitboxPara()->clkFrequency, 0) << "the record is restored";
}

TEST_F(GuideW1, AnUnknownCardTouchesNoBox)
{
    const QList<QList<int>> before = boxSizes();
    open(GuideMainPanel::Quick, QStringLiteral("W1-CARD-Z"));
    describe(32, 16, "1/8");
    QList<QList<int>> during;
    nextToTracing([&] { during = boxSizes(); });
    EXPECT_EQ(during, before);
    EXPECT_EQ(boxSizes(), before);
}

TEST_F(GuideW1, TheDataPolarityStepStartsFromTheChosenCard)
{
    // Only the second card is inverted, so "Display black" can appear only if the step really
    // looked that card up. The other two cases fall back to the first box, whose value is 0.
    box(1).screen_data_invert = 1;
    struct Case {
        const char* name;
        QString id;
        const char* answer;
    };
    const Case cases[] = {{"the second card", idOf(1), "Display black"},
                          {"an unknown card keeps the first box's", QStringLiteral("W1-CARD-Z"), "Display white"},
                          {"no card", QString(), "Display white"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step2Widget step(nullptr);
        step.setRecvCardId(c.id);
        EXPECT_EQ(step.form().comboBox->currentText(), c.answer);
    }
}

TEST_F(GuideW1, WithoutACardIdentifierNextDoesNothing)
{
    open(GuideMainPanel::Quick);
    describe(32, 16, "1/8");
    // Without an identifier the guide must stay where it is: no window, no frame sent, and the
    // panel still open for another try.
    next();
    EXPECT_EQ(testWindow(), nullptr);
    EXPECT_TRUE(testWindowStates(boxLink.frames).isEmpty());
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
