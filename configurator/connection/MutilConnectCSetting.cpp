/*
 * Keeps one connection editor per tab and joins their results for the device side. m_screens runs
 * parallel to the tabs, so an index into one serves for the other, and code that adds or removes a
 * screen must change both. Screens come from the constructor, the count button or a loaded file.
 * applyConnectInfo then gathers receiving cards and port maps from all of them, while a tab change
 * passes only the left neighbour's list to the tab now shown.
 */
#include "MutilConnectCSetting.h"

#include "CentralHub.h"
#include "ConnectionMapHost.h"
#include "RecvCardPosInoListInSend.h"
#include "ScreenConnectSetting.h"
#include "TransmitterDeck.h"
#include "WorkingMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int kMostScreens = 32;

QString screenTitle()
{
    return QObject::tr("Screen");
}

} // namespace

MutilConnectCSetting::MutilConnectCSetting(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<MutilConnectCSettingForm>())
{
    m_ui->setupUi(this);
    // Drops the pages the form may have brought along, so that tab indexes and m_screens both
    // start at 0.
    m_ui->tabWidget->clear();
    addScreen(screenTitle() + QLatin1Char('0'));
    for (int count = 1; count <= kMostScreens; ++count)
        m_ui->comboxScreenCountSetting->addItem(QString::number(count));
    m_ui->radioButton_standard->setChecked(true);

    connect(m_ui->radioButton_standard, &QRadioButton::clicked, this, [this] { changeScreenType(0); });
    connect(m_ui->radioButton_complex, &QRadioButton::clicked, this, [this] { changeScreenType(1); });
    connect(m_ui->btnScreenCountSetting, &QPushButton::clicked, this, &MutilConnectCSetting::slotSettingScreen);
    connect(m_ui->checkBoxDisplayConnect, &QCheckBox::stateChanged, this, &MutilConnectCSetting::slotDisplayConnect);
    // Connected only after the first screen is in place, so building it triggers no tab handling.
    followTabChanges(true);
    watchGestures(this);
}

// Covers the widgets that exist at the time of the call; addScreen therefore calls it again for
// each new screen. Installing the same filter twice on one object does not make it run twice.
void MutilConnectCSetting::watchGestures(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* inner : widget->findChildren<QWidget*>())
        inner->installEventFilter(this);
}

bool MutilConnectCSetting::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        takeAsOperators();
        break;
    default:
        break;
    }
    // The base class does not consume the event, so the watched widget still gets its press, key
    // or wheel turn.
    return QWidget::eventFilter(watched, event);
}

// Every gesture counts, not only the first: a read-back since the last one made
// the card's size the load size, which an edit of the connection gives up again.
void MutilConnectCSetting::takeAsOperators()
{
    m_operators = true;
    emit operatorsConnectionTaken();
}

MutilConnectCSetting::~MutilConnectCSetting() = default;

void MutilConnectCSetting::followTabChanges(bool follow)
{
    if (follow)
        connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MutilConnectCSetting::slotCurrectTabWidgetChange);
    else
        disconnect(m_ui->tabWidget, &QTabWidget::currentChanged, this,
                   &MutilConnectCSetting::slotCurrectTabWidgetChange);
}

// Catches up the screens that exist already, such as the one made in the constructor while the
// host was still null; later ones get it in addScreen.
void MutilConnectCSetting::setHost(ConnectionMapHost* host)
{
    m_host = host;
    for (ScreenConnectSetting* screen : m_screens)
        screen->setHost(host);
}

ScreenConnectSetting* MutilConnectCSetting::addScreen(const QString& title)
{
    auto* screen = new ScreenConnectSetting(this);
    screen->setHost(m_host);
    connect(screen, &ScreenConnectSetting::screenType, this, &MutilConnectCSetting::updateRadioBtnStatus);
    // For the first tab this makes it current before the screen is in m_screens. Were tab changes
    // followed then, currentScreen would give nullptr and the slot would return.
    m_ui->tabWidget->addTab(screen, title);
    m_screens.append(screen);
    watchGestures(screen);
    return screen;
}

void MutilConnectCSetting::removeAllScreens()
{
    // Clearing a QTabWidget takes its pages out without deleting them, so the loop has to delete
    // each screen.
    m_ui->tabWidget->clear();
    for (ScreenConnectSetting* screen : m_screens)
        delete screen;
    m_screens.clear();
}

// Gives nullptr when there is no tab (index -1) or when the tab has no entry in m_screens yet;
// callers must check.
ScreenConnectSetting* MutilConnectCSetting::currentScreen() const
{
    const int current = m_ui->tabWidget->currentIndex();
    return current >= 0 && current < m_screens.size() ? m_screens.at(current) : nullptr;
}

bool MutilConnectCSetting::isDisplayConnect() const
{
    return m_ui->checkBoxDisplayConnect->isChecked();
}

void MutilConnectCSetting::saveToXml(QXmlStreamWriter* writer) const
{
    writer->writeTextElement("DisPlayConnect", isDisplayConnect() ? "1" : "0");
    // Stores the index of the combo box, not the number it shows: a choice of 4 screens is written
    // as 3, and loadFromXml reads it back as an index.
    writer->writeTextElement("ScreenCount", QString::number(m_ui->comboxScreenCountSetting->currentIndex()));
    for (const ScreenConnectSetting* screen : m_screens) {
        writer->writeStartElement("Connection");
        screen->saveToXml(writer);
        writer->writeEndElement();
    }
}

void MutilConnectCSetting::loadFromXml(QXmlStreamReader* reader)
{
    // Clearing and adding tabs changes the current one repeatedly; the slot must not run while
    // tabs and m_screens are out of step.
    followTabChanges(false);
    removeAllScreens();
    while (reader->readNextStartElement()) {
        const QStringRef name = reader->name();
        if (name == QLatin1String("DisPlayConnect")) {
            m_ui->checkBoxDisplayConnect->setChecked(reader->readElementText().trimmed().toInt() != 0);
        } else if (name == QLatin1String("ScreenCount")) {
            const int count = reader->readElementText().trimmed().toInt();
            // The combo box has the indexes 0 to 31, so 32 and above or negative values leave the
            // choice as it was. This sets only the choice; the screens themselves come from the
            // Connection elements.
            if (count >= 0 && count < kMostScreens)
                m_ui->comboxScreenCountSetting->setCurrentIndex(count);
        } else if (name == QLatin1String("Connection")) {
            const QString title = screenTitle() + QLatin1Char(' ') + QString::number(m_ui->tabWidget->count());
            addScreen(title)->loadFromXml(reader);
        } else {
            // An unknown element must be read to its end, or the next readNextStartElement would
            // descend into its children.
            reader->skipCurrentElement();
        }
    }
    followTabChanges(true);
    takeAsOperators();
    applyConnectInfo();
}

void MutilConnectCSetting::applyConnectInfo()
{
    m_portMapShipList.clear();
    QList<RecvCardPosInoListInSend> combined;
    for (int i = 0; i < m_screens.size(); ++i) {
        ScreenConnectSetting* screen = m_screens.at(i);
        // Removes the list that a tab change may have left, so what is applied does not depend on
        // which tabs were visited.
        screen->setPreUnitBoxInfoList({});
        screen->setScreenIndex(i);
        combined += screen->getUnitBoxInfoList(); // computes the port maps taken next
        m_portMapShipList += screen->getSendCardPortMapShipList();
    }
    CentralHub* hub = CentralHub::instance();
    // The port maps go to the deck in this one mode only, whereas the host gets the receiving
    // cards in every mode.
    if (hub->getWorkingMode() == WorkingSendingCard)
        hub->getTransmitterDeck()->setSendCardPortMapShipList(m_portMapShipList);
    if (m_host)
        m_host->updateUnitBoxList(combined);
}

void MutilConnectCSetting::refreshStandardTables()
{
    for (ScreenConnectSetting* screen : m_screens)
        screen->refreshStandardTable();
}

void MutilConnectCSetting::setUnitBoxSize(int width, int height)
{
    for (ScreenConnectSetting* screen : m_screens)
        screen->setUnitBoxSize(width, height);
}

void MutilConnectCSetting::slotSettingScreen()
{
    const int wanted = m_ui->comboxScreenCountSetting->currentText().toInt();
    // Going from 1 screen to 3, the loop sees 1 and then 2 tabs, which become the numbers in the
    // titles and the screen indexes. Existing screens keep their contents.
    while (m_screens.size() < wanted) {
        const int tabs = m_ui->tabWidget->count();
        addScreen(screenTitle() + QString::number(tabs))->setScreenIndex(tabs);
    }
    // The last screen stays.
    while (m_screens.size() > wanted && m_ui->tabWidget->count() >= 2) {
        // The tab goes first, while the screen still exists. If it was the current one, the tab
        // slot runs at once, and the indexes of the tabs left still match m_screens.
        m_ui->tabWidget->removeTab(m_ui->tabWidget->count() - 1);
        delete m_screens.takeLast();
    }
}

void MutilConnectCSetting::slotDisplayConnect(int state)
{
    if (m_host)
        m_host->displayCoordinate(state != 0);
}

// The tab continues the chains of the one left of it; the first starts afresh.
void MutilConnectCSetting::slotCurrectTabWidgetChange(int)
{
    const int current = m_ui->tabWidget->currentIndex();
    ScreenConnectSetting* screen = currentScreen();
    if (!screen)
        return;
    // Tab 2 receives the list of tab 1, while tab 0 receives an empty one.
    screen->setPreUnitBoxInfoList(current > 0 ? m_screens.at(current - 1)->getUnitBoxInfoListOfType()
                                              : QList<RecvCardPosInoListInSend>());
    updateRadioBtnStatus(screen->connectType());
}

// Checking a button in code emits no click, so no type switch follows.
void MutilConnectCSetting::updateRadioBtnStatus(int type)
{
    (type != 0 ? m_ui->radioButton_complex : m_ui->radioButton_standard)->setChecked(true);
}

void MutilConnectCSetting::changeScreenType(int type)
{
    if (ScreenConnectSetting* screen = currentScreen())
        screen->switchScreenType(type);
}

// Reaches the screen on the current tab alone; with no tab nothing happens.
void MutilConnectCSetting::updateScreenConnectInfo(int oldAddr, int newAddr)
{
    if (ScreenConnectSetting* screen = currentScreen())
        screen->updateConnectInfo(oldAddr, newAddr);
}

#include "moc_MutilConnectCSetting.cpp"
