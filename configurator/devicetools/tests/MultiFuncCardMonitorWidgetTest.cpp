/*
 * Tests the monitor panel: how raw readings become label texts, how a refresh reaches the card and
 * how the automatic refresh is switched. Some tests hand a prepared record straight to the panel,
 * while others start a simulated card and let its reply travel back over the line. The panel reads
 * the time from a manual clock and its "second" can be shortened, so neither the time label nor
 * the timer depends on real time.
 */
#include "MultiFuncCardMonitorWidget.h"

#include "CardLineFixture.h"
#include "ManualClock.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtEndian>

namespace {

const MultiFunctionCardFrames::Mac kMonitoredCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x04};

class MonitorTest : public CardLineFixture {
protected:
    void SetUp() override
    {
        CardLineFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before a panel is built on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        panel = std::make_unique<MultiFuncCardMonitorWidget>();
        panel->setClock(clock);
    }

    void TearDown() override
    {
        panel.reset();
        CardLineFixture::TearDown();
    }

    QString text(const char* label) const { return panel->findChild<QLabel*>(label)->text(); }
    template <typename Widget>
    Widget* child(const char* name) const { return panel->findChild<Widget*>(name); }

    // Lays the values out as in a card's reply: command at byte 6, temperature at 7, humidity at
    // 9, brightness in four bytes from 11, smoke at 23, all little-endian. The remaining bytes
    // stay zero.
    static FunctionCard_detection readings(ushort temperature, ushort humidity, quint32 brightness, ushort smoke)
    {
        FunctionCard_detection record{};
        record.bytes[6] = 0xC9;
        qToLittleEndian<quint16>(temperature, record.bytes + 7);
        qToLittleEndian<quint16>(humidity, record.bytes + 9);
        qToLittleEndian<quint32>(brightness, record.bytes + 11);
        qToLittleEndian<quint16>(smoke, record.bytes + 23);
        return record;
    }

    // Built from local time, so the label shows 10:11:12 in whatever time zone the test runs.
    ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12), Qt::LocalTime).toSecsSinceEpoch()};
    std::unique_ptr<MultiFuncCardMonitorWidget> panel;
};

TEST_F(MonitorTest, ShowsTheFormTextsUntilAReplyComes)
{
    EXPECT_EQ(text("label_temp"), "35");
    EXPECT_EQ(text("label_humidity"), "24");
    EXPECT_EQ(text("label_smoke"), "2");
    EXPECT_EQ(text("label_brightness"), "0");
    EXPECT_EQ(text("label_getDataTime"), "");
    EXPECT_FALSE(child<QGroupBox>("groupBox_setting")->isVisibleTo(panel.get()));
    EXPECT_EQ(child<QSpinBox>("spinBox_refresh")->minimum(), 1);
    EXPECT_EQ(child<QSpinBox>("spinBox_refresh")->maximum(), 100);
    EXPECT_FALSE(panel->refreshTimer()->isActive());
}

TEST_F(MonitorTest, ReadingsAreShownInTheirUnits)
{
    struct Case {
        ushort temperature;
        quint32 brightness;
        const char* temperatureText;
        const char* brightnessText;
    };
    // Temperature comes in tenths: 253 gives 25.3. Brightness is divided by 1000 and shown with
    // six significant digits, padded to six characters: 350 gives "  0.35", 1234567 gives 1234.57,
    // and 1000000000 switches to exponent form.
    const Case cases[] = {
        {253, 350, "25.3", "  0.35"},
        {5, 1234567, "0.5", "1234.57"},
        {0, 1000000000, "0.0", " 1e+06"},
        {0, 0, "0.0", "     0"},
    };
    for (const Case& c : cases) {
        panel->slotRecvMonitorData(readings(c.temperature, 61, c.brightness, 7));
        EXPECT_EQ(text("label_temp"), c.temperatureText) << c.temperature;
        EXPECT_EQ(text("label_brightness"), c.brightnessText) << c.brightness;
    }
    EXPECT_EQ(text("label_humidity"), "61");
    EXPECT_EQ(text("label_smoke"), "7");
    EXPECT_EQ(text("label_getDataTime"), "2026-03-04 10:11:12");
}

TEST_F(MonitorTest, RefreshAsksTheCardAndItsReplyFillsThePanel)
{
    startCards(CommSerialDirect, {{kMonitoredCard}});
    child<QPushButton>("pBtn_refresh")->click();
    // The simulated card reads out bytes 0x11 to 0x2d from byte 7 on.
    ASSERT_TRUE(waitFor([&] { return text("label_humidity") == QString::number(0x1413); }));
    EXPECT_EQ(commands(), QList<uchar>{0xC9});
    // Smoke is read from bytes 23 and 24, which hold 0x21 and 0x22; low byte first that is 0x2221.
    // Humidity above follows the same way from 0x13 and 0x14.
    EXPECT_EQ(text("label_smoke"), QString::number(0x2221));
    EXPECT_EQ(text("label_getDataTime"), "2026-03-04 10:11:12");
}

TEST_F(MonitorTest, AutoRefreshAsksOncePerCycleUntilTurnedOff)
{
    startCards(CommSerialDirect, {{kMonitoredCard}});
    // One "second" lasts 40 ms here, so the cycle of 1 set below must give a timer interval of 40.
    panel->setSecondLength(40);
    child<QCheckBox>("checkBox_autoRefresh")->setChecked(true);
    child<QSpinBox>("spinBox_refresh")->setValue(1);
    EXPECT_FALSE(panel->refreshTimer()->isActive()) << "nothing changes before ok";
    child<QPushButton>("pBtn_ok")->click();
    EXPECT_EQ(panel->refreshTimer()->interval(), 40);
    panel->hide();
    // Three frames cannot come from a single request, so the timer must have kept firing after the
    // panel was hidden.
    ASSERT_TRUE(waitFor([&] { return cardGot.frames.size() >= 3; })) << "hiding does not stop it";
    for (uchar command : commands())
        EXPECT_EQ(command, 0xC9);

    child<QCheckBox>("checkBox_autoRefresh")->setChecked(false);
    child<QPushButton>("pBtn_ok")->click();
    EXPECT_FALSE(panel->refreshTimer()->isActive());
}

TEST_F(MonitorTest, TheSettingButtonShowsAndHidesTheRefreshSettings)
{
    auto* setting = child<QPushButton>("pBtn_setting");
    setting->click();
    EXPECT_TRUE(child<QGroupBox>("groupBox_setting")->isVisibleTo(panel.get()));
    // QIcon has no comparison of its own, so both icons are rendered at the same size and compared
    // as images.
    EXPECT_EQ(setting->icon().pixmap(16).toImage(), QIcon(":images/arrow_up.png").pixmap(16).toImage());
    setting->click();
    EXPECT_FALSE(child<QGroupBox>("groupBox_setting")->isVisibleTo(panel.get()));
    EXPECT_EQ(setting->icon().pixmap(16).toImage(), QIcon(":images/arrow_down.png").pixmap(16).toImage());
}

} // namespace
