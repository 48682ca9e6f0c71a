#pragma once

#include "CardOnPtyFixture.h"
#include "GuideMainPanel.h"
#include "ModalAnswer.h"
#include "ParamSettingDisplayWindow.h"
#include "PatternStage.h"
#include "Step5Widget.h"
#include "UnitBoxPara.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <memory>

// The set-up test-window states that player-box frames carry (command 240, record
// 1): on, width, height, in frame order.
inline QList<QList<int>> testWindowStates(const QList<QByteArray>& frames)
{
    constexpr uchar kBoxControl = 240;
    constexpr uchar kTestState = 1;
    QList<QList<int>> states;
    for (const QByteArray& frame : frames) {
        if (frame.size() < 15 || uchar(frame.at(8)) != kBoxControl || uchar(frame.at(9)) != kTestState)
            continue;
        const auto word = [&frame](int at) { return uchar(frame.at(at)) | uchar(frame.at(at + 1)) << 8; };
        states << QList<int>{uchar(frame.at(10)), word(11), word(13)};
    }
    return states;
}

// Drives the set-up wizard on the hub's active manager as an operator would: the
// first page shown (not modal), each step answered from inside its own run.
class GuideDriver {
protected:
    static inline const int kStepDeadlineMs = hangDeadlineMs();

    static ParamSettingDisplayWindow* testWindow()
    {
        return CentralHub::instance()->getPatternStage()->getParaSettingWindow();
    }

    GuideMainPanel& open(int guideKind, const QString& recvCardId = QString())
    {
        panel = std::make_unique<GuideMainPanel>(nullptr, guideKind);
        panel->m_recvCardId = recvCardId;
        panel->show();
        return *panel;
    }

    // The module on the first page: columns, rows, scan-mode text and port-type row.
    void describe(int columns, int rows, const QString& scanMode, int portType = 0)
    {
        const Ui::GuideSettingMainPanel& ui = panel->form();
        ui.sBox_Column->setValue(columns);
        ui.sBox_Row->setValue(rows);
        ui.comboBox_scan->setCurrentIndex(ui.comboBox_scan->findText(scanMode));
        ui.comboBox_PortType->setCurrentIndex(portType);
    }

    // Runs answer on the next step of type Step once it shows, counting it in answered.
    // Every step a test opens needs its answer, given before the step opens.
    template <typename Step>
    void answerStep(std::function<void(Step*)> answer)
    {
        answerNextModal<Step>([this, answer](Step* step) {
            ++answered;
            answer(step);
        });
    }

    // Presses Next and lets the wizard run until `steps` more steps have been answered.
    void next(int steps = 0)
    {
        const int target = answered + steps;
        panel->form().pushButton_2->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered >= target; }, kStepDeadlineMs))
            << answered << " of " << target << " steps answered";
        QCoreApplication::processEvents();
    }

    // Presses Next through to the tracing step; seen runs while it shows, then
    // Escape closes it.
    void nextToTracing(std::function<void()> seen)
    {
        answerStep<Step5Widget>([seen](Step5Widget* step) {
            seen();
            QTest::keyClick(step, Qt::Key_Escape);
        });
        next(1);
    }

    // The record the tests start from: a 128 x 64 box of 32 x 16 modules.
    static void describeTestBox(UnitBoxPara& record)
    {
        record.boxWidth = 128;
        record.boxHeight = 64;
        record.moduleWidth = 32;
        record.moduleHeight = 16;
    }

    std::unique_ptr<GuideMainPanel> panel;
    int answered = 0;
};

// The wizard on the hub's sending-card manager, with a simulated card on a pty
// pair. The current record starts as a 128 x 64 box of 1/8 scan with 32 x 16 modules.
class GuideFixture : public CardOnPtyFixture, public GuideDriver {
protected:
    static constexpr uchar kSetUpCommand = 0x95;
    static constexpr uchar kEveryRecvCard = 255;

    void SetUp() override
    {
        CardOnPtyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(deck->getCurrentUnitboxPara(), nullptr);
        describeTestBox(record());
        record().boxModuleHeight = 7;
    }

    void TearDown() override
    {
        panel.reset();
        CardOnPtyFixture::TearDown();
    }

    UnitBoxPara& record() const { return *deck->getCurrentUnitboxPara(); }

    // The modes of the set-up records the card got, in order, once there are atLeast.
    QList<int> setUpModes(int atLeast)
    {
        QList<int> modes;
        for (const QByteArray& frame : framesWith(kSetUpCommand, atLeast)) {
            EXPECT_EQ(uchar(frame.at(kRecvCardIndex)), kEveryRecvCard);
            modes << uchar(frame.at(kPayload));
        }
        return modes;
    }
};
