#pragma once

#include <QRect>
#include <QString>

class DesktopUser;

// The configurator's windows on the way to its parameter panel and the panel's
// dialogs as a user goes them, by the captions its first start shows (in Chinese).
namespace ConfiguratorWindows {

// Inline, so that a test's own constants may be made of them.
// The main window and its "Screen Config".
inline const QString kMainWindowTitle = QString::fromUtf8("显示屏配置");
inline const QString kScreenConfig = QString::fromUtf8("显示屏配置");
// The hardware window and its "Screen Setting".
inline const QString kHardwareSettingTitle = QString::fromUtf8("显示屏设置");
inline const QString kScreenSetting = QString::fromUtf8("显示屏设置");
// The password window and the access code it takes.
inline const QString kPasswordTitle = QString::fromUtf8("密码窗口");
inline const char* const kAccessCode = "361";
// The parameter panel, its "ParaReadback" and "SendToHW"; the read-back dialog,
// titled as the button that opens it, and the send dialog.
inline const QString kPanelTitle = QString::fromUtf8("参数设置");
inline const QString kParaReadback = QString::fromUtf8("参数回读");
inline const QString kSendToHW = QString::fromUtf8("发送到硬件");
inline const QString kReadbackTitle = kParaReadback;
inline const QString kSendTitle = QString::fromUtf8("发送");
// The message boxes that tell how something went, and their "OK".
inline const QString kBoxTitle = QString::fromUtf8("提示");
inline const QString kOk = QString::fromUtf8("确定");

// Types the access code into the password window once it has the keys, and Enter;
// empty when it did, else why not.
QString giveAccessCode(DesktopUser& user);
// Clicks the text in the window until the password window shows, and gives the code there.
QString giveAccessCodeFor(DesktopUser& user, const QRect& window, const QString& text);
// "Screen Config" in the main window, "Screen Setting" in the hardware window and
// the access code: the parameter panel comes next. Empty when all was done, else
// the step that failed.
QString openParameterPanel(DesktopUser& user);

} // namespace ConfiguratorWindows
