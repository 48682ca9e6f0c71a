#pragma once

#include "AcceptorSettingPanel.h"
#include "CentralHub.h"
#include "ComboItems.h"
#include "CommMode.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "RecordingDialogs.h"
#include "RecordingLink.h"
#include "SerialLink.h"
#include "UnitBoxPara.h"
#include "WorkingMode.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Whether the panel has the size its form starts with, 992 x 648 or more, as far as
// the desktop's available area reaches, fixed and within that area.
inline ::testing::AssertionResult sizedWithinDesktop(const QWidget& panel)
{
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize least = QSize(992, 648).boundedTo(area);
    if (panel.minimumSize() == panel.maximumSize() && panel.width() >= least.width()
        && panel.height() >= least.height() && panel.width() <= area.width() && panel.height() <= area.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << panel.width() << " x " << panel.height() << " (minimum "
                                         << panel.minimumWidth() << " x " << panel.minimumHeight() << ") on "
                                         << area.width() << " x " << area.height();
}

// A parameter panel on the hub in the working mode a test chooses, with the data
// folder in a temporary folder. In the player-box modes the boxes' manager sends
// into a recording link.
class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        // A gesture with no line open looks for the card: on no port of this machine.
        CentralHub::TransportMakers makers;
        makers.serial = [] { return std::make_unique<SerialLink>(SerialPortProvider({}, false)); };
        CentralHub::setTransportMakers(makers);
        CentralHub::instance()->setDialogs(&boxes);
    }

    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
        CentralHub::setTransportMakers({});
        CentralHub::setDocumentsFolder(QString());
    }

    AcceptorSettingPanel& open(WorkingMode mode)
    {
        CentralHub* hub = CentralHub::instance();
        const bool playerBox = mode == WorkingPlayerBox || mode == WorkingPlayerBoxW1;
        hub->setWorkingMode(mode, mode == WorkingSendingCard ? CommSerialDirect
                                  : playerBox               ? CommNetwork
                                                            : CommRawEthernet);
        if (playerBox)
            hub->getMediaCrateManager()->setupCommunicationInterface(&boxLink);
        panel = AcceptorSettingPanel::instance();
        return *panel;
    }

    const SelectedScreenSettingForm& ui() const { return panel->form(); }
    LedScreenBase* base() const { return CentralHub::instance()->getLedScreenBase(); }
    UnitBoxPara& record() const { return *base()->getCurrentUnitboxPara(); }

    // Makes the item showing text current, as the operator would.
    static void choose(QComboBox* list, const QString& text)
    {
        const int item = list->findText(text);
        ASSERT_GE(item, 0) << text.toStdString();
        list->setCurrentIndex(item);
    }

    QTemporaryDir documents;
    dialogs::RecordingDialogs boxes;
    RecordingLink boxLink;
    AcceptorSettingPanel* panel = nullptr;
};
