/*
 * Runs a search's second-by-second count with or without a dialog on screen. restart opens a new
 * run, armNext delivers a step one second later, and count advances the number and the bar. The
 * run number ties an armed step to its search, and the methods that touch the form check m_dialog
 * first.
 */
#include "SearchProgress.h"

#include "SingleShotTimer.h"

#include <QDialog>
#include <QIcon>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

SearchProgress::SearchProgress(SingleShotTimer& timer, QObject* parent)
    : QObject(parent)
    , m_timer(timer)
{
}

SearchProgress::~SearchProgress()
{
    // The dialog was made without a parent, so nothing else deletes it with this object.
    delete m_dialog;
}

void SearchProgress::ensure(QWidget* owner, int maximum, std::function<void()> close, std::function<void()> stop)
{
    if (m_dialog)
        return;
    m_dialog = new QDialog;
    m_dialog->setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    m_dialog->setFixedSize(478, 196);
    m_dialog->setWindowFlags(owner->windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
    m_dialog->setModal(true);
    m_form.setupUi(m_dialog);
    m_form.cardUpdateProgressBar->setRange(0, maximum);
    m_form.textEdit->setReadOnly(true);
    connect(m_dialog, &QDialog::rejected, this, close);
    connect(m_form.closeButton, &QPushButton::clicked, this, close);
    connect(m_form.reatchButton, &QPushButton::clicked, this, std::move(stop));
}

void SearchProgress::destroy()
{
    // Close may come from the dialog's own rejection, which is still running.
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    // Cleared at once, though the dialog itself lives until the event loop deletes it, so ensure
    // can build a fresh one straight away.
    m_dialog = nullptr;
    m_form = CardUpdateDialogForm();
}

void SearchProgress::restart()
{
    clearText();
    m_done = false;
    m_count = 0;
    ++m_run;
    if (m_dialog) {
        // A dialog kept from an earlier search speaks the language chosen since.
        m_form.retranslateUi(m_dialog);
        m_form.cardUpdateProgressBar->setValue(0);
    }
}

bool SearchProgress::count(int maximum)
{
    if (!m_done) {
        ++m_count;
        if (m_dialog)
            m_form.cardUpdateProgressBar->setValue(m_count);
    }
    // Once done, the count stands still: a search finished at 12 of 30 keeps returning false.
    return m_count == maximum;
}

void SearchProgress::armNext(QObject* receiver, std::function<void()> step)
{
    // Armed in run 3 and restarted into run 4, the step is dropped. resetCount leaves m_run alone,
    // so its chain goes on.
    const int run = m_run;
    m_timer.start(kStepMs, receiver, [this, run, step = std::move(step)] {
        if (run == m_run)
            step();
    });
}

void SearchProgress::setButtonText(const QString& text)
{
    if (m_dialog)
        m_form.reatchButton->setText(text);
}

void SearchProgress::clearText()
{
    if (m_dialog)
        m_form.textEdit->clear();
}

void SearchProgress::appendLine(const QString& line)
{
    if (m_dialog)
        m_form.textEdit->append(line);
}

#include "moc_SearchProgress.cpp"
