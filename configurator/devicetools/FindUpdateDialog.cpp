/*
 * Paces a card search on screen without searching itself: a single-shot timer moves the bar from
 * step to step, and the start and stop signals tell the listener to begin or end the real search.
 * One button serves as both Stop and Find, and m_stopped decides which of the two a click means.
 * The log is filled from outside and emptied at each start.
 */
#include "FindUpdateDialog.h"

#include "ConfiguratorWidgetResources.h"
#include "FindUpdateDialogForm.h"

#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

FindUpdateDialog::FindUpdateDialog(QWidget* parent)
    : QDialog(parent)
    , m_form(std::make_unique<FindUpdateDialogForm>())
{
    initConfiguratorWidgetResources();
    m_form->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint
                   & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(478, 196);
    m_form->cardUpdateProgressBar->setRange(0, kSteps);
    m_form->textEdit->setReadOnly(true);
    m_tick = new QTimer(this);
    // Single shot: slotUpdateProgress starts it again after each step but the last, so the steps
    // end by themselves.
    m_tick->setSingleShot(true);
    m_tick->setInterval(kTickMs);
    connect(m_tick, &QTimer::timeout, this, &FindUpdateDialog::slotUpdateProgress);
    connect(m_form->pBtnReatch, &QPushButton::clicked, this, &FindUpdateDialog::slotStopFindCard);
    connect(m_form->pBtnClose, &QPushButton::clicked, this, &FindUpdateDialog::slotCloseUpdateDialog);
}

FindUpdateDialog::~FindUpdateDialog() = default;

void FindUpdateDialog::clearInfo()
{
    m_form->textEdit->clear();
}

void FindUpdateDialog::appendInfo(const QString& line)
{
    m_form->textEdit->append(line);
}

void FindUpdateDialog::slotStartFindDevice()
{
    clearInfo();
    m_stopped = false;
    m_step = 0;
    m_form->cardUpdateProgressBar->setValue(0);
    setButtonText("Stop");
    if (isHidden()) {
        show();
        raise();
    }
    m_tick->stop(); // a start while a tick is pending restarts it
    // Counts the first step at once: the bar starts at 1 of 5 and is full after four ticks, about
    // four seconds.
    slotUpdateProgress();
    emit signalStartFindDevice();
}

void FindUpdateDialog::slotUpdateProgress()
{
    if (m_stopped)
        return;
    ++m_step;
    m_form->cardUpdateProgressBar->setValue(m_step);
    if (m_step >= kSteps) {
        setButtonText("Find");
        m_stopped = true;
        return;
    }
    m_tick->start();
}

void FindUpdateDialog::slotStopFindCard()
{
    if (!m_stopped) {
        m_stopped = true;
        m_tick->stop();
        setButtonText("Find");
        emit signalStopFindDevice();
        return;
    }
    m_stopped = false;
    setButtonText("Stop");
    slotStartFindDevice();
}

// Through reject, which ends the search.
void FindUpdateDialog::slotCloseUpdateDialog()
{
    close();
}

void FindUpdateDialog::reject()
{
    m_tick->stop();
    m_stopped = true;
    emit signalStopFindDevice();
    QDialog::reject();
}

void FindUpdateDialog::slotStopFindDevice()
{
    emit signalStopFindDevice();
}

void FindUpdateDialog::setButtonText(const char* text)
{
    // Keeps the pointer and not a copy, so the text must outlive the dialog, as the string
    // literals passed here do.
    m_buttonText = text;
    showButtonText();
}

void FindUpdateDialog::showButtonText()
{
    m_form->pBtnReatch->setText(tr(m_buttonText));
}

void FindUpdateDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // The form's retranslateUi leaves this button alone, because only the dialog knows whether
        // it reads Stop or Find.
        showButtonText();
    }
    QDialog::changeEvent(event);
}

#include "moc_FindUpdateDialog.cpp"
