/*
 * Builds the window in which the user groups LED screens as synchronised, independent or combined,
 * and renames or moves them. Choosing a page throws its panels away, makes new ones from the
 * dialog's copy of the screen list and reports the group to the host through signalGroupChanged.
 * Geometry edited in a panel and new names go to the host by screen id. The copy itself changes
 * only when the host sends its list back, so what the panels show can be older than the list.
 */
#include "DialogMutilScreenSetting.h"

#include "Form.h"
#include "NewTab.h"
#include "ScreenHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// These texts are translated under the form's own context name, not the class name, so the class's
// tr() would not find them.
QString synchText(const char* text)
{
    return QCoreApplication::translate("MutilScreenSynchSetting", text);
}

QString idOf(const ScreenData& screen)
{
    return QString::fromStdString(screen.id);
}

// Equal keys keep their order.
template <typename Key>
void sortBy(QList<ScreenData>& screens, Key key)
{
    std::stable_sort(screens.begin(), screens.end(),
                     [key](const ScreenData& a, const ScreenData& b) { return key(a) < key(b); });
}

} // namespace

DialogMutilScreenSetting::DialogMutilScreenSetting(IScreenHost& host, QWidget* parent, MutilScreenProcess mode,
                                                   const QList<ScreenData>& screens)
    : QWidget(parent), host_(host), screens_(screens)
{
    buildForm();
    setTexts();
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    // Connected before the first page is built, so that its group reaches the host too. The direct
    // connection makes the host act before the emit returns, which buildCombinationPage relies on.
    connect(
        this, &DialogMutilScreenSetting::signalGroupChanged, this,
        [this](MutilScreenProcess group) { host_.slotMutilScreenGroup(group); }, Qt::DirectConnection);
    tabWidget->setCurrentIndex(mode);
    // Called by hand because currentChanged is not connected yet. Setting index 0 would not emit
    // it anyway, as the tab widget already stands there, and connecting earlier would build other
    // pages twice.
    slotPageChanged(mode);

    connect(tabWidget, &QTabWidget::currentChanged, this, &DialogMutilScreenSetting::slotPageChanged);
    connect(tabWidget_3, &QTabWidget::currentChanged, this, &DialogMutilScreenSetting::slotTabWdt3PageChanged);
    connect(pushButton, &QPushButton::released, this, &DialogMutilScreenSetting::slotChangeScreenName);
    connect(pushButton_4, &QPushButton::released, this, &DialogMutilScreenSetting::slotExitThis);
    // Only now: the list the main window sends back for the first page stays away.
    host_.connectResendScreenList(this, [this](const QList<ScreenData>& list) { changeCombScreenSize(list); });
}

void DialogMutilScreenSetting::buildForm()
{
    setObjectName(QStringLiteral("MutilScreenSynchSetting"));
    resize(366, 234);
    setWindowIcon(QIcon(QStringLiteral("../images/logo.png")));
    auto* layout = new QVBoxLayout(this);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabWidget);
    struct Page {
        const char* name;
        const char* group;
        const char* tabs;
    };
    // The order has to follow MutilScreenProcess, because the index of a tab is used as the mode
    // and the other way round.
    const Page pages[] = {
        {"synchro_tab", "groupBox", "tabWidget_2"},
        {"independent_tab", "groupBox_2", "tabWidget_3"},
        {"combination_tab", "groupBox_3", "tabWidget_4"},
    };
    QTabWidget** inner[] = {&tabWidget_2, &tabWidget_3, &tabWidget_4};
    for (int index = 0; index < 3; ++index) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(pages[index].name));
        auto* group = new QGroupBox(page);
        group->setObjectName(QLatin1String(pages[index].group));
        (new QVBoxLayout(page))->addWidget(group);
        auto* tabs = new QTabWidget(group);
        tabs->setObjectName(QLatin1String(pages[index].tabs));
        (new QVBoxLayout(group))->addWidget(tabs);
        *inner[index] = tabs;
        // Added without a title; setTexts supplies it, now and after a language change.
        tabWidget->addTab(page, QString());
    }
    tabWidget->setCurrentIndex(0);
    tabWidget_3->setElideMode(Qt::ElideMiddle);
    tabWidget_3->setUsesScrollButtons(false);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    row->addWidget(label_2);
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    row->addWidget(lineEdit);
    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    row->addWidget(pushButton);
    row->addStretch();
    pushButton_4 = new QPushButton(this);
    pushButton_4->setObjectName(QStringLiteral("pushButton_4"));
    row->addWidget(pushButton_4);
}

// Runs from the constructor and again on every language change, so a fixed text set elsewhere
// would stay in the old language.
void DialogMutilScreenSetting::setTexts()
{
    setWindowTitle(QObject::tr("Mutil-LED Synchronism Setting"));
    const char* const titles[] = {QT_TRANSLATE_NOOP("MutilScreenSynchSetting", "Synchro"),
                                  QT_TRANSLATE_NOOP("MutilScreenSynchSetting", "Independent"),
                                  QT_TRANSLATE_NOOP("MutilScreenSynchSetting", "Combination")};
    for (int index = 0; index < 3; ++index) {
        tabWidget->setTabText(index, synchText(titles[index]));
        titlePanels(panelTabs(static_cast<MutilScreenProcess>(index)));
    }
    label_2->setText(synchText("Name:"));
    pushButton->setText(synchText("Change Name"));
    pushButton_4->setText(synchText("Exit"));
    // Grown where the texts of the language shown need more room.
    resize(size().expandedTo(minimumSizeHint()));
}

void DialogMutilScreenSetting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

// A tab the user renamed keeps the name; the others are numbered in the language shown.
void DialogMutilScreenSetting::titlePanels(QTabWidget* tabs)
{
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Only slotChangeScreenName puts data on a tab. Tabs made anew with their page have none,
        // so they are numbered again: the second becomes "LED Screen" followed by 2.
        if (!tabs->tabBar()->tabData(tab).isValid())
            tabs->setTabText(tab, QObject::tr("LED Screen") + QString::number(tab + 1));
    }
    // Room for every screen's tab whole: they elide only in a window kept narrower.
    const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    tabs->setMinimumWidth(tabs->tabBar()->sizeHint().width() + 2 * frame);
    // Its layouts, on pages not shown, keep the sizes of the tabs they first had.
    QWidget* window = tabs->window();
    Form::refit(window);
    window->resize(window->size().expandedTo(window->minimumSizeHint()));
}

QTabWidget* DialogMutilScreenSetting::panelTabs(MutilScreenProcess mode) const
{
    switch (mode) {
    case Synchro:
        return tabWidget_2;
    case Independent:
        return tabWidget_3;
    case Combination:
        return tabWidget_4;
    }
    // Reached for a value outside the enum, such as the -1 of a tab widget without a current page;
    // slotChangeScreenName checks for it.
    return nullptr;
}

// Showing the window returns it to the Synchro page, whatever mode the constructor was given. If
// another page was current, the change also runs slotPageChanged and so tells the host.
void DialogMutilScreenSetting::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        tabWidget->setCurrentIndex(Synchro);
}

void DialogMutilScreenSetting::clearPanels(QTabWidget* tabs)
{
    while (tabs->count() > 0) {
        QWidget* panel = tabs->widget(0);
        // removeTab only detaches the panel and does not delete it. Deleting it later keeps it
        // alive until control is back in the event loop, in case one of its own signals led here.
        tabs->removeTab(0);
        panel->deleteLater();
    }
}

NewTab* DialogMutilScreenSetting::addPanel(QTabWidget* tabs)
{
    auto* panel = new NewTab(tabs, true);
    tabs->addTab(panel, QString());
    // The new tab has no text yet; this numbers it by its place and widens the window where
    // needed.
    titlePanels(tabs);
    connect(panel, &NewTab::sendRect, this, &DialogMutilScreenSetting::slotGeometryChanged);
    return panel;
}

void DialogMutilScreenSetting::fillPanel(NewTab* panel, const ScreenData& screen)
{
    panel->setArea(QRect(screen.x, screen.y, screen.width, screen.height));
    panel->setScreenId(idOf(screen));
}

void DialogMutilScreenSetting::slotPageChanged(int index)
{
    switch (index) {
    case Synchro:
        buildSynchroPage();
        break;
    case Independent:
        buildIndependentPage();
        break;
    case Combination:
        buildCombinationPage();
        break;
    default:
        break;
    }
}

// One panel, filled from the first screen, stands for the whole group. The host is told of the
// group even when there are no screens.
void DialogMutilScreenSetting::buildSynchroPage()
{
    clearPanels(tabWidget_2);
    if (!screens_.isEmpty())
        fillPanel(addPanel(tabWidget_2), screens_.first());
    emit signalGroupChanged(Synchro);
}

void DialogMutilScreenSetting::buildIndependentPage()
{
    clearPanels(tabWidget_3);
    // The loop walks its own copy, which is cheap because QList shares its data, so a replaced
    // screens_ could not disturb it.
    const QList<ScreenData> screens = screens_;
    for (const ScreenData& screen : screens)
        fillPanel(addPanel(tabWidget_3), screen);
    emit signalGroupChanged(Independent);
}

// The panel shows the combined area: a square when the screens' total area has a
// whole root, else the rows the main window's answer arranges them in.
void DialogMutilScreenSetting::buildCombinationPage()
{
    clearPanels(tabWidget_4);
    // Without screens there is no area to work out, and unlike the other pages this one then
    // leaves the host untold.
    if (screens_.isEmpty())
        return;
    const ScreenData first = screens_.first();
    // Takes every screen to be as large as the first, and widens before multiplying so that the
    // product does not overflow an int. Four screens of 512 by 512 give 1048576, whose root 1024
    // is whole; two give 524288 with a root of about 724.08, so they are arranged in rows.
    const long long area = static_cast<long long>(first.width) * first.height * screens_.size();
    const float root = static_cast<float>(std::sqrt(static_cast<double>(area)));
    const int side = static_cast<int>(root);
    const bool whole = root - static_cast<float>(side) == 0.0F;

    NewTab* panel = addPanel(tabWidget_4);
    if (whole) {
        panel->setArea(QRect(first.x, first.y, side, side));
        panel->setScreenId(idOf(first));
    }
    // The host can send its list back during this emit, which replaces screens_. The rows below
    // must therefore be worked out after it, while first remains the copy taken before.
    emit signalGroupChanged(Combination);
    if (whole)
        return;
    // Both lists are members and still hold the rows of the last build.
    screenRows_.clear();
    sortedScreens_ = screens_;
    sortBy(sortedScreens_, [](const ScreenData& screen) { return screen.y; });
    groupIntoRows();
    // Happens when the host answered with an empty list.
    if (screenRows_.isEmpty())
        return;
    // The first row sets the number of columns for the whole area. Two screens of 512 by 512 side
    // by side make one row of two, so the panel shows 1024 by 512.
    const int columns = screenRows_.first().size();
    const int rows = screenRows_.size();
    panel->setArea(QRect(first.x, first.y, columns * first.width, rows * first.height));
    panel->setScreenId(idOf(first));
}

// The first remaining screen always starts its row, so that a screen of no
// height still ends the grouping.
void DialogMutilScreenSetting::groupIntoRows()
{
    while (!sortedScreens_.isEmpty()) {
        const int rowY = sortedScreens_.first().y;
        QList<ScreenData> row{sortedScreens_.takeFirst()};
        for (auto it = sortedScreens_.begin(); it != sortedScreens_.end();) {
            // Measured against the row's first screen and not its last, so a row cannot creep
            // downwards. With a height of 512 and a row starting at y 0, a screen at y 10 joins
            // it, while one at y 512 is left for the next row.
            if (std::abs(it->y - rowY) < it->height) {
                row.append(*it);
                // erase already returns the next screen, which is why the loop header does not
                // advance.
                it = sortedScreens_.erase(it);
            } else {
                ++it;
            }
        }
        sortBy(row, [](const ScreenData& screen) { return screen.x; });
        screenRows_.append(row);
    }
}

void DialogMutilScreenSetting::slotChangeScreenName()
{
    if (screens_.isEmpty())
        return;
    const QString name = lineEdit->text().trimmed();
    if (name.isEmpty())
        return;
    QTabWidget* tabs = panelTabs(static_cast<MutilScreenProcess>(tabWidget->currentIndex()));
    if (!tabs)
        return;
    const int tab = tabs->currentIndex();
    // On the Synchro and Combination pages the single panel stands for the first screen; on the
    // Independent page the tab's place is the screen's place in the list, and a tab beyond a
    // shortened list is refused.
    int screen = 0;
    if (tabs == tabWidget_3) {
        if (tab < 0 || tab >= screens_.size())
            return;
        screen = tab;
    }
    host_.setScreenName(idOf(screens_[screen]), name);
    tabs->setTabText(tab, name);
    // Marks the tab as renamed, so titlePanels leaves the name alone when the language changes.
    tabs->tabBar()->setTabData(tab, name);
    // With the field empty, a second press of the button does nothing.
    lineEdit->clear();
}

// The window is only hidden and keeps its panels; the next showing goes through setVisible.
void DialogMutilScreenSetting::slotExitThis()
{
    hide();
}

// How the Independent page's panels learn the ids of a list sent back after they were built.
void DialogMutilScreenSetting::slotTabWdt3PageChanged(int index)
{
    // The index is -1 once clearPanels has removed the last tab, and it can pass the end when the
    // list sent back is shorter than the one the tabs were built from.
    if (index < 0 || index >= screens_.size())
        return;
    if (auto* panel = qobject_cast<NewTab*>(tabWidget_3->currentWidget()))
        fillPanel(panel, screens_[index]);
}

void DialogMutilScreenSetting::changeCombScreenSize(const QList<ScreenData>& screens)
{
    // Panels already on view are not refilled here; they pick up the new values when their tab is
    // chosen or their page is rebuilt.
    screens_ = screens;
}

void DialogMutilScreenSetting::slotGeometryChanged(const QString& id, const QRect& rect)
{
    // screens_ keeps the old rectangle until the host sends its list back.
    host_.setScreenGeometry(id, rect);
}

#include "moc_DialogMutilScreenSetting.cpp"
