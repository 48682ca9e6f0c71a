/*
 * Drives the configurator's firmware window through what is on screen: captions are found as text
 * in a window's rectangle and clicked at the place found. Opening goes from the main window to its
 * System menu, then to the menu's entry, and ends once the popup count has fallen back. The
 * lookups in the opened window take its rectangle from the caller and do not wait.
 */
#include "FirmwareWindow.h"

#include "DesktopUser.h"
#include "WaitUntil.h"

namespace FirmwareWindow {

namespace {

constexpr int kLeftButton = 1;
const QString kSystemMenu = QString::fromUtf8("系统");
const QString kUpdate = QString::fromUtf8("升级");
const QString kNumber = QString::fromUtf8("编号：");
const QString kProgress = QString::fromUtf8("进度：");

} // namespace

// The header's extern declarations give these constants external linkage; const alone would keep
// them local here.
const QString kTitle = QString::fromUtf8("固件升级");
const QString kSelectFile = QString::fromUtf8("选择文件");
const QString kOpenImageTitle = QString::fromUtf8("打开图片文件");

bool openSystemMenu(DesktopUser& user, const QString& mainTitle)
{
    const std::optional<QRect> main = user.waitForWindow(mainTitle);
    const std::optional<QRect> system = main ? user.waitForText(*main, kSystemMenu) : std::nullopt;
    if (!system)
        return false;
    // Counted before the click, so a popup already open is not taken for the menu.
    const int popups = user.shownPopups();
    user.click(system->center(), kLeftButton);
    return waitUntil([&] { return user.shownPopups() > popups; }, kLongWaitMs);
}

std::optional<QRect> open(DesktopUser& user, const QString& mainTitle)
{
    const int popups = user.shownPopups();
    if (!openSystemMenu(user, mainTitle))
        return std::nullopt;
    const std::optional<QRect> main = user.waitForWindow(mainTitle);
    if (!main)
        return std::nullopt;
    // The menu's entries, under its title in the menu bar.
    const std::optional<QRect> system = user.shownText(*main, kSystemMenu);
    // QRect's bottom() is the last row inside, so the search starts one below the title; without a
    // title it covers the whole window.
    const QRect menu(QPoint(main->left(), system ? system->bottom() + 1 : main->top()), main->bottomRight());
    if (!user.clickTextUntil(menu, kTitle, [&] { return user.shownWindow(kTitle).has_value(); }))
        return std::nullopt;
    // Once the menu is gone, a list opened in the window is the only popup.
    if (!waitUntil([&] { return user.shownPopups() <= popups; }, kLongWaitMs))
        return std::nullopt;
    return user.waitForWindow(kTitle);
}

std::optional<QRect> updateButton(const DesktopUser& user, const QRect& window)
{
    const std::optional<QRect> first = user.shownText(window, kNumber);
    const std::optional<QRect> last = user.shownText(window, kProgress);
    if (!first || !last)
        return std::nullopt;
    // With the rows spanning y 300 to 380, a caption centred at 340 is taken and one at 280 passed
    // over.
    for (const QRect& shown : user.shownTexts(window, kUpdate)) {
        if (shown.center().y() > first->top() && shown.center().y() < last->bottom())
            return shown;
    }
    return std::nullopt;
}

std::optional<QRect> progressLabel(const DesktopUser& user, const QRect& window)
{
    return user.shownText(window, kProgress);
}

} // namespace FirmwareWindow
