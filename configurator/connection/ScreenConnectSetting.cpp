/*
 * Hosts two editors of one screen's connection in a single grid cell and routes calls to one of
 * them. The stored type and the editors' visibility decide together which one answers: a visible
 * editor wins, and the stored type settles it when the page itself is not on display. Loading
 * reads both editors first and switches afterwards, so the switch can hand the preceding groups to
 * an editor that already has its content.
 */
#include "ScreenConnectSetting.h"

#include "ComplexConnectSetting.h"
#include "ConnectionMapHost.h"
#include "StandardConnectSetting.h"

#include <QGridLayout>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

ScreenConnectSetting::ScreenConnectSetting(QWidget* parent)
    : QWidget(parent)
{
    // The form comes first because its widget_screen is the parent of both editors, which Qt
    // therefore deletes along with the page.
    m_ui.setupUi(this);
    m_ui.frame->hide();
    m_standardSetting = new StandardConnectSetting(m_ui.widget_screen);
    m_standardSetting->hide();
    m_complexSetting = new ComplexConnectSetting(m_ui.widget_screen);
    m_complexSetting->hide();
    slotDisplayStandardSetting();
}

ScreenConnectSetting::~ScreenConnectSetting() = default;

void ScreenConnectSetting::setScreenIndex(int index)
{
    m_standardSetting->m_screenIndex = index;
    m_complexSetting->m_screenIndex = index;
}

// Only the editor of the current type gets the list now. The copy kept here lets display() pass it
// to the other editor when the type changes, and with an unknown type the list is merely stored.
void ScreenConnectSetting::setPreUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& list)
{
    if (m_connectType == kStandard)
        m_standardSetting->setPreUnitBoxInfoList(list);
    else if (m_connectType == kComplex)
        m_complexSetting->setPreUnitBoxInfoList(list);
    m_preUnitBoxInfoList = list;
}

// isVisible() is false for both editors while a parent is hidden, as on a background tab, so the
// stored type has to decide there. That value can be one that neither editor serves, and callers
// then get an empty list.
int ScreenConnectSetting::activeType() const
{
    if (m_standardSetting->isVisible())
        return kStandard;
    if (m_complexSetting->isVisible())
        return kComplex;
    return m_connectType;
}

QList<RecvCardPosInoListInSend> ScreenConnectSetting::unitBoxInfoListOf(int type)
{
    if (type == kStandard)
        return m_standardSetting->calcUnitBoxInfoList();
    if (type == kComplex)
        return m_complexSetting->calcUnitBoxInfoList();
    return {};
}

QList<RecvCardPosInoListInSend> ScreenConnectSetting::getUnitBoxInfoList()
{
    return unitBoxInfoListOf(activeType());
}

QList<RecvCardPosInoListInSend> ScreenConnectSetting::getUnitBoxInfoListOfType()
{
    return unitBoxInfoListOf(m_connectType);
}

QList<SendCardPortShip> ScreenConnectSetting::getSendCardPortMapShipList() const
{
    const int type = activeType();
    if (type == kStandard)
        return m_standardSetting->getSendCardPortMapShipList();
    if (type == kComplex)
        return m_complexSetting->getSendCardPortMapShipList();
    return {};
}

void ScreenConnectSetting::refreshStandardTable()
{
    m_standardSetting->slotTableWidgetItemClick(m_standardSetting->form().tableWidget->item(0, 0));
}

void ScreenConnectSetting::setUnitBoxSize(int width, int height)
{
    m_standardSetting->setUnitBoxSize(width, height);
}

void ScreenConnectSetting::updateConnectInfo(int oldAddr, int newAddr)
{
    if (m_connectType == kStandard)
        m_standardSetting->updateSendCardButtons();
    m_standardSetting->changeSendNum(oldAddr, newAddr);
    m_complexSetting->changeSendNum(oldAddr, newAddr);
}

void ScreenConnectSetting::display(int type)
{
    QWidget* shown = type == kStandard ? static_cast<QWidget*>(m_standardSetting) : m_complexSetting;
    QWidget* hidden = type == kStandard ? static_cast<QWidget*>(m_complexSetting) : m_standardSetting;
    // The cell holds one editor at a time. An editor already in the layout is not added again, and
    // on the very first call removing the other one, which was never added, does nothing.
    if (m_ui.gridLayout_screen->indexOf(shown) < 0) {
        m_ui.gridLayout_screen->removeWidget(hidden);
        m_ui.gridLayout_screen->addWidget(shown, 0, 0, 1, 1);
    }
    shown->show();
    hidden->hide();
    // Must be set before the list is handed on, since setPreUnitBoxInfoList() picks its receiver
    // by this field.
    m_connectType = type;
    // Handed on again only when there is something: an empty list keeps what the editor had.
    if (!m_preUnitBoxInfoList.isEmpty())
        setPreUnitBoxInfoList(m_preUnitBoxInfoList);
}

void ScreenConnectSetting::slotDisplayStandardSetting(bool)
{
    slotDisplayStandardSetting();
}

void ScreenConnectSetting::slotDisplayStandardSetting()
{
    display(kStandard);
}

void ScreenConnectSetting::slotDisplayComplexSetting(bool)
{
    slotDisplayComplexSetting();
}

void ScreenConnectSetting::slotDisplayComplexSetting()
{
    display(kComplex);
}

void ScreenConnectSetting::slotDisplayConnect(int state)
{
    if (m_host)
        m_host->displayCoordinate(state != 0);
}

// An unknown type, say 7, changes nothing on screen: the editor shown before stays.
void ScreenConnectSetting::switchScreenType(int type)
{
    if (type == kStandard)
        slotDisplayStandardSetting();
    else if (type == kComplex)
        slotDisplayComplexSetting();
}

void ScreenConnectSetting::saveToXml(QXmlStreamWriter* writer) const
{
    writer->writeTextElement("connectType", QString::number(m_connectType));
    m_standardSetting->saveToXml(writer);
    m_complexSetting->saveToXml(writer);
}

// Text that is no number makes toInt() return 0, which selects the standard editor.
void ScreenConnectSetting::loadFromXml(QXmlStreamReader* reader)
{
    while (reader->readNextStartElement()) {
        const QStringRef name = reader->name();
        if (name == QLatin1String("connectType"))
            m_connectType = reader->readElementText().trimmed().toInt();
        else if (name == QLatin1String("StandaedCSetting"))
            m_standardSetting->loadFromXml(reader);
        else if (name == QLatin1String("ComplexCSetting"))
            m_complexSetting->loadFromXml(reader);
        else
            reader->skipCurrentElement();
    }
    // Only after both editors have read their content, whatever the order.
    switchScreenType(m_connectType);
    // Sent for an unknown type too, so listeners learn the value as it was read.
    emit screenType(m_connectType);
}

#include "moc_ScreenConnectSetting.cpp"
