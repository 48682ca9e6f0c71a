/*
 * Gives the rest of the player one shared access point to ScreenParameters, which it owns. Calls
 * go down to that object, and its signals come back up through direct connections to slots here.
 * Changes to the screen list return freshly built records, and the play time is sent out on this
 * object's own timer events.
 */
#include "ScreenSettingCallBack.h"

#include "ScreenParameters.h"

namespace {

ScreenSettingCallBack* theCallBack = nullptr;

} // namespace

ScreenSettingCallBack* ScreenSettingCallBack::instance()
{
    if (!theCallBack)
        theCallBack = new ScreenSettingCallBack;
    return theCallBack;
}

void ScreenSettingCallBack::destroyInstance()
{
    delete theCallBack;
    theCallBack = nullptr;
}

// Every relay is direct: the move-flag query reads what the main window wrote during the emit.
ScreenSettingCallBack::ScreenSettingCallBack() : parameters_(std::make_unique<ScreenParameters>())
{
    ScreenParameters* parameters = parameters_.get();
    connect(parameters, &ScreenParameters::screenCanMovedFlag, this, &ScreenSettingCallBack::slotScreenCanMovedFlag,
            Qt::DirectConnection);
    connect(parameters, &ScreenParameters::signalGlobalContainerGeometryChanged, this,
            &ScreenSettingCallBack::slotGlobalContainerSizeChanged, Qt::DirectConnection);
    connect(parameters, &ScreenParameters::signalScreenMoveStateChanged, this,
            &ScreenSettingCallBack::slotScreenMoveStateChanged, Qt::DirectConnection);
    connect(parameters, &ScreenParameters::signalGlobalContainerRaise, this,
            &ScreenSettingCallBack::slotGlobalContainerRaise, Qt::DirectConnection);
    connect(parameters, &ScreenParameters::signalGrabContainerGeometry, this,
            &ScreenSettingCallBack::slotGrabContainerGeometry, Qt::DirectConnection);
}

ScreenSettingCallBack::~ScreenSettingCallBack()
{
    // An id of 0 means that no timer runs; QObject timer ids in use are never 0.
    if (timerId_ != 0)
        killTimer(timerId_);
}

QList<LedScreenInfo>* ScreenSettingCallBack::ledScreenInfoList()
{
    // The list belongs to ScreenParameters and is refilled by the next call, so the pointer shows
    // the latest records and must not be deleted.
    lastInfoList_ = parameters_->ledScreenInfoList();
    return lastInfoList_;
}

QList<LedScreenInfo>* ScreenSettingCallBack::addScreen(const QString& name)
{
    parameters_->addScreen(name);
    return ledScreenInfoList();
}

QList<LedScreenInfo>* ScreenSettingCallBack::removeLastScreen()
{
    parameters_->removeLastScreen();
    return ledScreenInfoList();
}

// Taking the records by value keeps them intact even if a receiver has the shared record list
// rebuilt while they are being applied.
void ScreenSettingCallBack::applyScreenInfoList(QList<LedScreenInfo> records)
{
    parameters_->applyScreenInfoList(records);
}

bool ScreenSettingCallBack::screenMoveFlag()
{
    return parameters_->screenMoveFlag();
}

QString ScreenSettingCallBack::styleSheet(int index) const
{
    if (index == 0 || index == 1)
        return styleSheets_[index];
    return QString();
}

void ScreenSettingCallBack::slotModifyScreens()
{
    parameters_->modifyScreens();
}

void ScreenSettingCallBack::slotInitXML(const QByteArray&) {}

void ScreenSettingCallBack::slotProcessPointsData(QList<QPoint>* points)
{
    // Null is ignored and leaves the earlier points in place.
    if (points)
        parameters_->setPoints(*points);
}

void ScreenSettingCallBack::timerEvent(QTimerEvent*)
{
    // Only reports the time: ScreenParameters counts it with its own timer, so the rate of these
    // events does not change the count.
    emit updataTime(parameters_->getTime());
}

#include "moc_ScreenSettingCallBack.cpp"
