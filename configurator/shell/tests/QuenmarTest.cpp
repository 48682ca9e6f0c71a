#include "Quenmar.h"

#include "AuxBoard.h"
#include "CentralHub.h"
#include "FakeAdapters.h"
#include "MultiFuncCardDiaLog.h"
#include "PassWordInputBox.h"
#include "RawEtherLink.h"
#include "SerialLink.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The main window on a hub whose transports see no adapter and no serial port.
class QuenmarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
        CentralHub::TransportMakers makers;
        makers.serial = [] { return std::make_unique<SerialLink>(SerialPortProvider({}, false)); };
        makers.rawEther = [this] {
            return std::make_unique<RawEtherLink>(std::make_unique<FakeInterfaceTable>(nothing),
                                                  std::make_unique<FakeCaptureDeviceList>(nothing));
        };
        CentralHub::setTransportMakers(makers);
        window = std::make_unique<Quenmar>();
    }

    void TearDown() override
    {
        window.reset();
        CentralHub::destroyInstance();
        CentralHub::setTransportMakers({});
        CentralHub::setDocumentsFolder(QString());
    }

    void giveCode(const QString& code) const
    {
        PassWordInputBox* box = window->passwordBox();
        ASSERT_NE(box, nullptr);
        box->lineEdit()->setText(code);
        box->confirmButton()->click();
    }

    QTemporaryDir documents;
    std::shared_ptr<FakeSystem> nothing = std::make_shared<FakeSystem>();
    std::unique_ptr<Quenmar> window;
};

TEST_F(QuenmarTest, TheFunctionCardCodeOpensTheCardDialogOnceAndReopensIt)
{
    CentralHub* hub = CentralHub::instance();
    hub->setWorkingMode(WorkingSendingCard, CommRawEthernet);
    window->m_slotCheckFuncCardPassword();
    ASSERT_TRUE(window->passwordBox()->isVisible());
    EXPECT_EQ(window->passwordBox()->mode(), PasswordModeFunctionCard);
    EXPECT_EQ(window->multiFuncCardDialog(), nullptr) << "nothing before the code";

    giveCode("361");
    MultiFuncCardDiaLog* dialog = window->multiFuncCardDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(hub->getWorkingMode(), WorkingAuxCard);
    EXPECT_EQ(hub->getMultiFuncCardManager()->getOldWorkingMode(), WorkingSendingCard)
        << "the mode to return to";

    dialog->close();
    EXPECT_EQ(hub->getWorkingMode(), WorkingSendingCard);
    window->m_slotCheckFuncCardPassword();
    giveCode("361");
    EXPECT_EQ(window->multiFuncCardDialog(), dialog) << "kept and shown again";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(hub->getWorkingMode(), WorkingAuxCard);
}

TEST_F(QuenmarTest, OnlyTheFunctionCardModeOpensTheCardDialog)
{
    for (PasswordMode mode : {PasswordModeButtons, PasswordModeHardware, PasswordModeClusterRelevance})
        window->slotOpenMultiFuncCardPanel(mode);
    EXPECT_EQ(window->multiFuncCardDialog(), nullptr);
    EXPECT_EQ(CentralHub::instance()->getMultiFuncCardManager(), nullptr);
}

} // namespace
