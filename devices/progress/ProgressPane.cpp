/*
 * Shows progress reports in one small wait window. The window, its two labels and the movie are
 * built once in init and reused: slotProcessRatio starts the animation when it is not running and
 * sets the percentage, and slotProcessFinished stops and hides it until the next report.
 */
#include "ProgressPane.h"

#include "QtDialogs.h"

#include <QDialog>
#include <QLabel>

namespace {
const QRect kPictureRect(0, 0, 100, 100);
}

ProgressPane* ProgressPane::s_instance = nullptr;

ProgressPane* ProgressPane::instance()
{
    if (!s_instance)
        s_instance = new ProgressPane;
    return s_instance;
}

// Clearing the pointer lets a later instance() build a new pane instead of returning the deleted
// one.
void ProgressPane::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// m_qtDialogs is declared before m_dialogs, so it already exists when its pointer is taken here.
ProgressPane::ProgressPane()
    : m_qtDialogs(std::make_unique<dialogs::QtDialogs>())
    , m_dialogs(m_qtDialogs.get())
{
    init();
}

ProgressPane::~ProgressPane()
{
    // The movie has no parent and is deleted by hand; the labels are children of the window and go
    // with it.
    delete m_movie;
    delete m_window;
}

void ProgressPane::setIsShowProcessBar(bool show)
{
    m_showProcessBar = show;
}

void ProgressPane::setDialogs(dialogs::IDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : m_qtDialogs.get();
}

void ProgressPane::init()
{
    if (!m_window) {
        m_window = new QDialog(nullptr, Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_window->setObjectName(QStringLiteral("CommProcessDialog"));
        m_window->setAttribute(Qt::WA_TranslucentBackground);
        m_window->setStyleSheet(QStringLiteral("background-color:transparent"));
        m_window->setModal(true);
        m_window->installEventFilter(this);
    }
    if (!m_pictureLabel) {
        m_pictureLabel = new QLabel(m_window);
        m_pictureLabel->setAttribute(Qt::WA_TranslucentBackground);
        m_pictureLabel->setGeometry(kPictureRect);
        m_pictureLabel->setAlignment(Qt::AlignCenter);
    }
    if (!m_movie) {
        m_movie = new QMovie(m_pictureFile);
        m_pictureLabel->setMovie(m_movie);
        // Takes the label's size, so the label's geometry must be set before this.
        m_movie->setScaledSize(m_pictureLabel->size());
    }
    if (!m_textLabel) {
        m_textLabel = new QLabel(m_window);
        m_textLabel->setGeometry(kPictureRect);
        m_textLabel->setAlignment(Qt::AlignCenter);
    }
}

void ProgressPane::startProcessRun()
{
    m_movie->start();
    m_window->show();
    m_pictureLabel->raise();
    m_pictureLabel->show();
}

void ProgressPane::stopProcessRun()
{
    m_movie->stop();
    m_pictureLabel->hide();
    m_window->hide();
}

bool ProgressPane::eventFilter(QObject*, QEvent*)
{
    return false;
}

void ProgressPane::slotProcessRatio(int max, int ratio)
{
    // The setter only stores the flag; a window already showing is hidden here, at the next
    // report.
    if (!m_showProcessBar) {
        stopProcessRun();
        return;
    }
    if (m_movie->state() != QMovie::Running)
        startProcessRun();
    // A maximum of 0 means no known total, so only the animation shows. Otherwise the division
    // truncates: 1 of 3 gives 100 / 3, shown as 33%.
    if (max != 0) {
        // Widened: byte counts times 100 pass the int range.
        m_textLabel->setText(QString::number(qint64(ratio) * 100 / max) + QLatin1Char('%'));
        m_textLabel->show();
    } else {
        m_textLabel->hide();
    }
    m_window->show();
}

void ProgressPane::slotProcessFinished()
{
    stopProcessRun();
}

void ProgressPane::slotAwokeMessage(QString str)
{
    m_dialogs->information(nullptr, tr("Zerur"), str);
}

void ProgressPane::getCurrState(QMovie::MovieState)
{
}

#include "moc_ProgressPane.cpp"
