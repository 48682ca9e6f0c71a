#include "CheckProcess.h"
#include "FakeTree.h"
#include "ItemEntry.h"
#include "LinuxProbeBackend.h"
#include "PanelFixture.h"

namespace {

// The checker on an X server whose OpenGL is Mesa's and whose machine shows it no
// display adapter, as in a virtual machine or a container: the test's own Xvfb.
class MesaDisplayRowTest : public PanelFixture {};

TEST_F(MesaDisplayRowTest, DisplayRowNamesTheRendererAndIsMet)
{
    FakeTree noAdapters;
    LinuxProbeBackend probes({noAdapters.root(), {}, [] { return QString(); }, {}, {}});
    ASSERT_TRUE(probes.displayAdapters().isEmpty());
    const QString renderer = probes.openGlRenderer();
    ASSERT_FALSE(renderer.isEmpty()) << "Mesa's GL under Xvfb names its renderer";
    EXPECT_TRUE(probes.openGlVersion().contains(QStringLiteral("Mesa"))) << probes.openGlVersion().toStdString();

    openPanel(&probes);
    EXPECT_EQ(row(3)->m_value, renderer);
    EXPECT_EQ(row(3)->m_state, ItemEntry::kFine);
}

} // namespace
