#pragma once

#include "ShownTexts.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QTabWidget>

// Looks at the windows a test opens as a user sees them: every text whole on each
// page of every tab, its buttons in one language, and the window within the
// desktop's available area.
namespace window_fit {

// The windows of their own (not menus or tool tips) that show now.
inline QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        switch (window->windowType()) {
        case Qt::Popup: // menus
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
            break;
        default: // windows, dialogs, tools and frameless pop-ups
            shown.insert(window);
            break;
        }
    }
    return shown;
}

// The window's title when it is the name its form was drawn under ("Form",
// "Dialog", in either language) rather than what the window is; else empty.
inline QString placeholderTitle(const QWidget* window)
{
    static const QStringList placeholders = {QStringLiteral("Form"), QStringLiteral("Dialog"),
                                             QString::fromUtf8("窗体"), QString::fromUtf8("对话框")};
    const QString title = window->windowTitle().remove(QStringLiteral("[*]")).trimmed();
    if (!placeholders.contains(title))
        return {};
    return QStringLiteral("%1 titled \"%2\"").arg(shown_texts_detail::describe(window), title);
}

// The shown push buttons of the window that speak English beside others of its
// buttons in Chinese: a text the language chosen has no translation for.
inline QString untranslatedButtonsIn(QWidget* window)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QList<QPushButton*> english;
    bool chinese = false;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        if (hasChinese(button->text()))
            chinese = true;
        else if (button->text().contains(latin))
            english.append(button);
    }
    if (!chinese)
        return {};
    QString found;
    for (const QPushButton* button : qAsConst(english))
        found += shown_texts_detail::describe(button) + QStringLiteral(": ") + button->text()
            + QStringLiteral(" untranslated beside Chinese\n");
    return found;
}

// What a look at a window takes in: its texts, or the whole of it: the values of
// its entry boxes, its scroll bars and its title too; or the whole of a window whose
// size is its own (the main window) and whose pages scroll down within it.
enum class Look { Texts, Whole, WholeScrollingDown };

// The scroll areas of the window that scroll sideways, or scroll down in a window
// the user cannot make taller while the desktop has room for all of it.
inline QString scrollingIn(QWidget* window, Look look)
{
    QString found;
    const QRect area = window->screen() ? window->screen()->availableGeometry() : QRect();
    for (QScrollArea* scroll : window->findChildren<QScrollArea*>()) {
        if (!scroll->isVisible())
            continue;
        const QString where = shown_texts_detail::describe(scroll);
        if (scroll->horizontalScrollBar()->isVisible())
            found += where + QStringLiteral(" scrolls sideways\n");
        if (look == Look::WholeScrollingDown || !scroll->verticalScrollBar()->isVisible() || !scroll->widget())
            continue;
        const int missing = scroll->widget()->minimumSizeHint().height() - scroll->viewport()->height();
        const int tallest = std::min(window->maximumHeight(), area.height());
        if (window->height() + missing > tallest && window->frameGeometry().height() + missing <= area.height())
            found += where
                + QStringLiteral(" scrolls %1 pixels down in a window that cannot grow on a desktop with room for them\n")
                      .arg(missing);
    }
    return found;
}

// The window's title when it is no name of what the window is: the form's ("Form",
// "Dialog") or an object name ("DisplayRefreshSetting"); else empty.
inline QString namelessTitle(const QWidget* window)
{
    QString found = placeholderTitle(window);
    if (found.isEmpty() && looksLikeObjectName(window->windowTitle()))
        found = QStringLiteral("%1 titled \"%2\"").arg(shown_texts_detail::describe(window), window->windowTitle());
    return found.isEmpty() ? found : found + QLatin1Char('\n');
}

inline QString lookAt(QWidget* window, Look look)
{
    QString found = clippedTextsIn(window);
    if (look != Look::Texts)
        found += clippedValuesIn(window) + scrollingIn(window, look);
    return found;
}

// What of the window does not show whole, or speaks two languages in its buttons,
// one line each, with the tab it shows on (once, on the first tab that shows it);
// each tab is shown in turn and the first one shown again after.
inline QString problemsOf(QWidget* window, Look look = Look::Texts)
{
    QApplication::processEvents();
    QString found = lookAt(window, look) + untranslatedButtonsIn(window);
    if (look != Look::Texts && window->isWindow())
        found += namelessTitle(window);
    const QString outside = outsideDesktop(window);
    if (!outside.isEmpty())
        found += outside + QLatin1Char('\n');
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int first = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tab == first || !tabs->isTabEnabled(tab))
                continue;
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            // The whole window: a tab may show or hide what lies around it.
            for (const QString& line : lookAt(window, look).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                if (!found.contains(line))
                    found += QStringLiteral("[tab %1] ").arg(tabs->tabText(tab)) + line + QLatin1Char('\n');
            }
        }
        tabs->setCurrentIndex(first);
    }
    return found;
}

inline void closeWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// The problems of every window that shows now and did not before, all looked at
// before any is closed: closing one window may hide or delete another (a search
// takes its progress along, a panel its test pattern), so each is closed only
// while it still shows.
inline QString problemsOfNewWindows(const QSet<QWidget*>& before, Look look = Look::Texts)
{
    QList<QPointer<QWidget>> opened;
    for (QWidget* window : shownWindows()) {
        if (!before.contains(window))
            opened.append(window);
    }
    QString found;
    for (const QPointer<QWidget>& window : opened) {
        if (window && window->isVisible())
            found += problemsOf(window, look);
    }
    for (const QPointer<QWidget>& window : opened) {
        if (window && window->isVisible())
            closeWindow(window);
    }
    return found;
}

} // namespace window_fit
