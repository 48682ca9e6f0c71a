/*
 * Runs the controller through one full life per run mode in a single process, opens its windows,
 * destroys it, and checks through QPointers that the hub and the windows are gone. The player's
 * server is set up once and serves both rounds, while the controller and the singletons behind it
 * are made again by their instance() calls. The order carries the proof: record the windows, show
 * that they exist, destroy the controller, deliver the deferred deletions, then look for null
 * pointers.
 */
#include "BrighManage.h"
#include "Calibrex.h"
#include "CentralHub.h"
#include "ClusterManagement.h"
#include "ClusterRelevance.h"
#include "FirmwareUpdate.h"
#include "GraylevelTestPanel.h"
#include "HardwareSetting.h"
#include "InterprocessCommunication.h"
#include "LocalServer.h"
#include "MultiFuncCardDiaLog.h"
#include "PlayWinPrint.h"
#include "PlayerLinkFrame.h"
#include "ProductTest.h"
#include "Quenmar.h"
#include "ScreenTestControler.h"

#include "IsolatedNetwork.h"
#include "TemporaryRuntimeDir.h"
#include "WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

// Destroying the controller after a run with every window it can open releases
// each of them, and the hub: none is left afterwards, and a second release of one
// would end the run.
TEST(CalibrexLifetimeTest, DestructionReleasesTheHubAndEveryWindowOnceInEachRunMode)
{
    QTemporaryDir documents;
    TemporaryRuntimeDir runtime;
    ASSERT_TRUE(documents.isValid());
    ASSERT_TRUE(runtime.isValid());
    CentralHub::setDocumentsFolder(documents.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));

    for (const char* mode : {"end", "start"}) {
        SCOPED_TRACE(mode);
        Calibrex* controller = Calibrex::instance();
        const QPointer<CentralHub> hub = CentralHub::instance();
        controller->setRunMode(mode);
        QList<QPointer<QObject>> windows;
        if (Quenmar* main = controller->mainWindow()) {
            windows << main;
            main->form().actionFirmware_Update->trigger();
            windows << main->firmwareUpdateWindow();
            main->slotOpenMultiFuncCardPanel(PasswordModeFunctionCard);
            windows << main->multiFuncCardDialog();
        } else {
            // Without a main window the controller runs as the player's service, so its connection
            // has to arrive before the player's commands are imitated below.
            ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }));
            player.nextPendingConnection();
        }
        controller->readBrightness(100);
        controller->readBrightness(120);
        // The repeated request replaces the first picker, which is not in the list; if it stayed
        // visible, the check on the top-level widgets would find it.
        controller->readOpenUI(4);
        controller->readOpenUI(4);
        controller->slotShowCardWareUpdateDialog(PasswordModeButtons);
        controller->slotEnterHardwareSettingMode();
        controller->readScreenTest(1, {QRect(0, 0, 64, 32)});
        ASSERT_TRUE(waitUntil([] { return ScreenTestControler::instance()->grayLevelPanel() != nullptr; }));
        windows << ScreenTestControler::instance() << ScreenTestControler::instance()->grayLevelPanel();
        windows << controller->brightnessWindow() << controller->outputAreaPicker()
                << controller->cardWareUpdateDialog() << controller->hardwareSettingDialog();
        // The production test panel, as the hardware settings open it.
        QKeyEvent productTestKey(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(controller->hardwareSettingDialog(), &productTestKey);
        windows << ProductTest::instance();
        if (IsolatedNetwork::isolated()) {
            // A visible settings dialog refuses cluster management with a modal box, so it is
            // hidden before the request.
            controller->hardwareSettingDialog()->hide();
            controller->readClusterManage({{"Front", 1, 0, 0}});
            controller->OpenClusterRelevance();
            windows << controller->clusterManagement() << controller->clusterRelevance();
        }
        // A pointer that is null already here would pass the check after the destruction without
        // proving anything.
        for (const QPointer<QObject>& window : windows)
            ASSERT_FALSE(window.isNull());

        Calibrex::destroyInstance();
        // No event loop runs at this point, so objects released with deleteLater() go when their
        // events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(hub.isNull());
        for (const QPointer<QObject>& window : windows)
            EXPECT_TRUE(window.isNull()) << (window ? window->metaObject()->className() : "");
        const QWidgetList topLevel = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(topLevel.cbegin(), topLevel.cend(), [](const QWidget* w) { return w->isVisible(); }));
        InterprocessCommunication::destroyInstance();
    }
    // The folder is a static setting and the temporary directory ends with this test, so the path
    // is cleared.
    CentralHub::setDocumentsFolder(QString());
}

} // namespace
