/*
 * Leads a DesktopUser through the windows up to the parameter panel, each step starting once the
 * window it needs shows. A failed step ends the walk, and its reason goes up to the caller
 * unchanged.
 */
#include "ConfiguratorWindows.h"

#include "DesktopUser.h"

#include <X11/keysym.h>

namespace ConfiguratorWindows {

QString giveAccessCode(DesktopUser& user)
{
    if (!user.focusWindow(kPasswordTitle))
        return QStringLiteral("the password window takes no keys");
    user.type(QString::fromLatin1(kAccessCode));
    user.press(XK_Return);
    return {};
}

QString giveAccessCodeFor(DesktopUser& user, const QRect& window, const QString& text)
{
    // The condition is tested before the first click too, so a password window already showing
    // gets the code without a click.
    if (!user.clickTextUntil(window, text, [&] { return user.shownWindow(kPasswordTitle).has_value(); }))
        return QStringLiteral("no access code asked");
    return giveAccessCode(user);
}

QString openParameterPanel(DesktopUser& user)
{
    const std::optional<QRect> main = user.waitForWindow(kMainWindowTitle);
    if (!main)
        return QStringLiteral("the configurator's main window is not shown");
    if (!user.clickTextUntil(*main, kScreenConfig, [&] { return user.shownWindow(kHardwareSettingTitle).has_value(); }))
        return QStringLiteral("Screen Config does not open the hardware window");
    // The click's answer tells only that the window shows; the next search needs its rectangle.
    const std::optional<QRect> hardware = user.waitForWindow(kHardwareSettingTitle);
    if (!hardware)
        return QStringLiteral("the hardware window is gone");
    return giveAccessCodeFor(user, *hardware, kScreenSetting);
}

} // namespace ConfiguratorWindows
