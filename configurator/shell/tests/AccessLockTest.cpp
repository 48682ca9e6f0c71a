/*
 * Exercises password entry at three levels: the plain mapping of mode and code to a target, the
 * input box that announces an accepted code through skipNext, and the separate password dialog.
 * The box tests share a fixture that gives QSettings a temporary folder and installs a router that
 * counts openings instead of opening windows. Refusals come up in a message box, so a test arms
 * its answer before it clicks.
 */
#include "AccessCodes.h"
#include "PassWordCheck.h"
#include "PassWordInputBox.h"

#include "ModalAnswer.h"
#include "ShownTexts.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(AccessCodesTest, EachModeOpensItsTargetForItsCodeOnly)
{
    const AccessCodes codes;
    // The mode decides what a code means: 361 opens the buttons panel, either hardware target or
    // the creator's own, yet is refused in the cluster mode, which wants 735. Case matters, as :QW
    // against :qw shows, and the locked mode refuses even 361.
    const struct {
        PasswordMode mode;
        const char* code;
        AccessTarget target;
    } cases[] = {
        {PasswordModeButtons, "361", AccessTarget::ButtonsPanel},
        {PasswordModeButtons, ":QW", AccessTarget::CardWareUpdateDialog},
        {PasswordModeButtons, "735", AccessTarget::Refused},
        {PasswordModeButtons, ":qw", AccessTarget::Refused},
        {PasswordModeHardware, "361", AccessTarget::HardwareSettingPanel},
        {PasswordModeHardwareNext, "361", AccessTarget::HardwareSettingNextStep},
        {PasswordModeFunctionCard, "361", AccessTarget::CreatorOwn},
        {PasswordModeLocked, "361", AccessTarget::Refused},
        {PasswordModeLocked, "", AccessTarget::Refused},
        {PasswordModeClusterRelevance, "361", AccessTarget::Refused},
        {PasswordModeClusterRelevance, "735", AccessTarget::ClusterRelevance},
        {PasswordModeHardware, "", AccessTarget::Refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accessTargetFor(c.mode, c.code, codes), c.target) << c.mode << " " << c.code;
}

class AccessBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configDir.isValid());
        // setPath affects only QSettings objects created after it, so it has to come before the
        // clear on the next line.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir.path());
        QSettings().clear();
        // The router hands back the connection it made and adds one to the target's counter at
        // each skipNext.
        PassWordInputBox::setRouter([this](PassWordInputBox* box, AccessTarget target) {
            return QObject::connect(box, &PassWordInputBox::skipNext, [this, target] { ++opened[target]; });
        });
    }
    // The router's function holds a pointer to this fixture, so it is taken out before the fixture
    // goes away.
    void TearDown() override { PassWordInputBox::setRouter({}); }

    // Types the code and confirms, expecting it to be accepted.
    void enter(PassWordInputBox& box, const QString& code)
    {
        box.show();
        box.lineEdit()->setText(code);
        box.confirmButton()->click();
    }

    // Types the code and confirms, expecting a refusal; returns its text.
    QString refusalFor(PassWordInputBox& box, const QString& code)
    {
        QString refusal;
        // Armed before the click, since the message box is answered while the click is still
        // running. The answer writes into a local of this method, which must be filled before the
        // return.
        answerNextModal<QMessageBox>([&refusal](QMessageBox* message) {
            refusal = message->text();
            message->buttons().first()->click();
        });
        enter(box, code);
        return refusal;
    }

    QTemporaryDir configDir;
    QMap<AccessTarget, int> opened;
};

TEST_F(AccessBoxTest, RightCodeHidesTheBoxAndOpensItsTargetOncePerEntry)
{
    PassWordInputBox box(nullptr, PasswordModeClusterRelevance);
    QSignalSpy skips(&box, &PassWordInputBox::skipNext);
    enter(box, "735");
    EXPECT_FALSE(box.isVisible());
    enter(box, "735");
    // One opening per entry: if the first entry's route stayed connected beside a second one, the
    // second entry would add two and the count would be 3.
    EXPECT_EQ(opened.value(AccessTarget::ClusterRelevance), 2);
    ASSERT_EQ(skips.size(), 2);
    EXPECT_EQ(skips.at(0).at(0).value<PasswordMode>(), PasswordModeClusterRelevance);
}

TEST_F(AccessBoxTest, WrongCodeIsRefusedAndTheInputEmptied)
{
    PassWordInputBox box(nullptr, PasswordModeClusterRelevance);
    QSignalSpy skips(&box, &PassWordInputBox::skipNext);
    // 361 is a good code in other modes, so this refusal shows that the box checks against its own
    // mode.
    EXPECT_EQ(refusalFor(box, "361"), "Your Password is wrong !");
    EXPECT_TRUE(box.lineEdit()->text().isEmpty());
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(skips.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AccessBoxTest, LockedModeRefusesEveryCode)
{
    PassWordInputBox box(nullptr, PasswordModeLocked);
    // Includes the codes that open a target in other modes, so the mode itself must be what
    // refuses them.
    for (const char* code : {"361", "735", ":QW", ""})
        EXPECT_EQ(refusalFor(box, code), "Your Password is wrong !") << code;
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AccessBoxTest, AChangedCodeSettingIsHonoured)
{
    // Written before the box is built. The stored code replaces the default instead of joining it:
    // 361 is now refused and 9021 opens the buttons panel.
    QSettings().setValue("access/firstCode", "9021");
    PassWordInputBox box(nullptr, PasswordModeButtons);
    EXPECT_EQ(refusalFor(box, "361"), "Your Password is wrong !");
    enter(box, "9021");
    EXPECT_EQ(opened.value(AccessTarget::ButtonsPanel), 1);
}

TEST_F(AccessBoxTest, CreatorsOwnConnectionIsKeptAndNoRouteAdded)
{
    PassWordInputBox box(nullptr, PasswordModeFunctionCard);
    int creatorOpened = 0;
    // The creator connects by hand here. Two entries must give two calls on this connection and
    // none through the router, so nothing opens twice.
    QObject::connect(&box, &PassWordInputBox::skipNext, [&creatorOpened] { ++creatorOpened; });
    enter(box, "361");
    enter(box, "361");
    EXPECT_EQ(creatorOpened, 2);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AccessBoxTest, ClosingOnlyHides)
{
    PassWordInputBox box(nullptr, PasswordModeButtons);
    QSignalSpy skips(&box, &PassWordInputBox::skipNext);
    box.show();
    box.close();
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(skips.isEmpty());
}

TEST(PassWordCheckTest, AcceptsOnlyTheRightPasswordOrAnythingWhenThereIsNone)
{
    const struct {
        const char* expected;
        const char* typed;
        const char* refusal; // empty: accepted
    } cases[] = {
        {"", "whatever", ""},
        {"", "", ""},
        {"abc", "abc", ""},
        {"abc", "", "Password cannot be empty!"},
        {"abc", "ABC", "Password mistake!"},
    };
    for (const auto& c : cases) {
        PassWordCheck check(nullptr, c.expected);
        check.show();
        check.passwordEdit()->setText(c.typed);
        QString refusal;
        // An accepted password brings up no message box, so there is an answer to arm only when a
        // refusal is expected.
        if (*c.refusal)
            answerNextModal<QMessageBox>([&refusal](QMessageBox* message) {
                refusal = message->text();
                message->buttons().first()->click();
            });
        check.okButton()->click();
        EXPECT_EQ(refusal, c.refusal) << c.expected << " / " << c.typed;
        // Rejected is also a QDialog's result before it has finished, so it takes the visibility
        // check below to show that a refused dialog stays open for another try.
        EXPECT_EQ(check.result(), *c.refusal ? QDialog::Rejected : QDialog::Accepted) << c.typed;
        EXPECT_EQ(check.isVisible(), *c.refusal != 0) << c.typed;
    }
}

// The box's password window as drawn: titled, the caption beside the box, Enter
// confirms, the name centred in its row.
TEST(PassWordCheckTest, ShowsItsFormAsDrawnAndEnterConfirms)
{
    PassWordCheck check(nullptr, "abc");
    check.setPlayerName("Box 7");
    EXPECT_EQ(check.windowTitle(), "Password Window");
    EXPECT_EQ(check.findChild<QLabel*>("label")->text(), "Password:");
    EXPECT_EQ(check.font().family(), QString::fromUtf8("宋体"));
    EXPECT_EQ(check.font().pointSize(), 10);
    EXPECT_EQ(check.findChild<QLabel*>("labelPlayerName")->alignment(), Qt::AlignCenter);
    check.show();
    check.passwordEdit()->setText("abc");
    QTest::keyClick(check.passwordEdit(), Qt::Key_Return);
    EXPECT_EQ(check.result(), QDialog::Accepted);
    EXPECT_FALSE(check.isVisible());
}

TEST(PassWordCheckTest, PlayerNameGrowsTheDialog)
{
    PassWordCheck check(nullptr, "x");
    // The sizes and the clipping check depend on text measures, so the font is fixed first.
    check.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    EXPECT_EQ(check.size(), QSize(260, 90));
    check.setPlayerName("Box 7");
    // The name row adds 40 to the width and 35 to the height of the bare dialog.
    EXPECT_EQ(check.size(), QSize(300, 125));
    // A name longer than that room widens the dialog, and shows whole.
    check.setPlayerName("Entrance hall, north wall, upper row of screens");
    check.show();
    EXPECT_GT(check.width(), 300);
    EXPECT_EQ(check.height(), 125);
    EXPECT_EQ(clippedTextsIn(&check).toStdString(), "");
}
