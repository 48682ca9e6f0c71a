/*
 * Builds one wait dialog on first use and keeps it hidden between waits. show returns at once
 * instead of running its own event loop, so the animation moves only while the caller lets events
 * be processed. An event filter on the dialog catches language changes and sets the title again.
 */
#include "WiteProgress.h"

#include "ConfiguratorWidgetResources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QDialog>
#include <QLabel>
#include <QMovie>
#include <QTime>

namespace {
WiteProgress* waitIndicator = nullptr;
}

WiteProgress* WiteProgress::instance()
{
    if (!waitIndicator) {
        initConfiguratorWidgetResources();
        waitIndicator = new WiteProgress;
    }
    return waitIndicator;
}

void WiteProgress::destroyInstance()
{
    delete waitIndicator;
    // Reset so that a later instance() builds a new indicator instead of returning the deleted
    // one.
    waitIndicator = nullptr;
}

WiteProgress::WiteProgress()
    : m_dialog(new QDialog)
    , m_label(new QLabel(m_dialog))
    , m_movie(new QMovie(":images/wait.gif", QByteArray(), this))
{
    m_dialog->setObjectName("WaitDialog");
    m_dialog->resize(110, 110);
    retranslate();
    m_dialog->installEventFilter(this);
    m_label->setObjectName("label");
    m_label->setGeometry(5, 5, 100, 100);
    m_label->setStyleSheet("background-color: rgba(191, 191, 191, 100);");
    m_dialog->setWindowFlags(m_dialog->windowFlags() | Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_dialog->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_dialog->setModal(true);
    m_label->setMovie(m_movie);
    // Follows setGeometry, because the picture is scaled to the label's size at this moment, 100
    // by 100.
    m_movie->setScaledSize(m_label->size());
}

WiteProgress::~WiteProgress()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    // The dialog has no parent and takes the label with it; the movie is this object's child and
    // goes afterwards.
    delete m_dialog;
}

bool WiteProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dialog && event->type() == QEvent::LanguageChange)
        retranslate();
    // The base filter returns false, so the dialog still receives the event itself.
    return QObject::eventFilter(watched, event);
}

void WiteProgress::retranslate()
{
    m_dialog->setWindowTitle(QCoreApplication::translate("WaitDialog", "Please Wait"));
}

void WiteProgress::show()
{
    m_movie->start();
    m_dialog->show();
}

void WiteProgress::hide()
{
    m_movie->stop();
    m_dialog->hide();
    qDebug() << "WiteProgress::hide" << 66 << "apply_end:" << QTime::currentTime().toString("hh:mm:ss.zzz");
}

#include "moc_WiteProgress.cpp"
