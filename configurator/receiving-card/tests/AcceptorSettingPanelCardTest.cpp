#include "AcceptorSettingPanel.h"
#include "CardOnPtyFixture.h"
#include "SelectionAddressing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

// The panel on the hub's sending-card manager, with one simulated card on a pty.
class AcceptorSettingPanelCardTest : public CardOnPtyFixture {
protected:
    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        CardOnPtyFixture::TearDown();
    }

    // The red, green and blue maxima of the colour frames the card got, once there are count of them.
    QList<QList<int>> colourMaxima(int count)
    {
        QList<QList<int>> maxima;
        for (const QByteArray& frame : framesWith(SelectionAddressing::kColourMaxima, count))
            maxima << QList<int>{uchar(frame.at(kPayload)), uchar(frame.at(kPayload + 1)),
                                 uchar(frame.at(kPayload + 2))};
        return maxima;
    }
};

TEST_F(AcceptorSettingPanelCardTest, AHueReachesTheCardWhileCustomAndANewLanguageSendNothing)
{
    AcceptorSettingPanel* panel = AcceptorSettingPanel::instance();
    const SelectedScreenSettingForm& ui = panel->form();
    ui.comboBoxHue->setCurrentIndex(ui.comboBoxHue->findText("Custom"));
    EXPECT_TRUE(ui.pScrollBar_red->isEnabled());
    ui.comboBoxHue->setCurrentIndex(ui.comboBoxHue->findText("Warm"));
    EXPECT_EQ(colourMaxima(1), (QList<QList<int>>{{229, 191, 191}})) << "Custom sent nothing before Warm";

    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel, &languageChange);
    EXPECT_EQ(ui.comboBoxHue->currentText(), "Warm");
    ui.comboBoxHue->setCurrentIndex(ui.comboBoxHue->findText("Nature"));
    EXPECT_EQ(colourMaxima(2), (QList<QList<int>>{{229, 191, 191}, {204, 229, 204}}))
        << "the new language sent nothing between the two hues";
}
