/*
 * Builds a fixed-size dialog in code and lets a copy job drive it through slots for the bar, the
 * text and the visible button. The two show slots differ in which button they leave visible, and
 * both text slots end by moving the cursor to the end so that the newest line stays in view.
 * Button and title texts are set in one place, which runs at construction and again on a language
 * change.
 */
#include "BackupProgressDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

BackupProgressDialog::BackupProgressDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PlayerBkPro"));
    setWindowIcon(QIcon(QStringLiteral(":/main_page/images/P7_Icon/logo_icon.png")));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    setFixedSize(400, 300);

    auto* grid = new QGridLayout(this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    grid->addWidget(m_progressBar, 0, 0, 1, 3);
    grid->addWidget(m_textEdit, 1, 0, 1, 3);
    grid->addWidget(m_btnOk, 2, 1);
    grid->addWidget(m_btnCancel, 2, 2);
    setTexts();

    // Ok just hides the dialog, so its text and bar value are still there when it is shown again.
    // Cancel is reached through cancelButton().
    connect(m_btnOk, &QPushButton::clicked, this, &BackupProgressDialog::slotUiHide);
}

void BackupProgressDialog::setTexts()
{
    setWindowTitle(tr("BackUp"));
    m_btnOk->setText(tr("Ok"));
    m_btnCancel->setText(tr("Cancel"));
}

void BackupProgressDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QDialog::changeEvent(event);
}

void BackupProgressDialog::slotUiShow()
{
    show();
    m_btnCancel->show();
    m_btnOk->hide();
}

void BackupProgressDialog::slotUiPartShow()
{
    show();
    m_btnCancel->hide();
    m_btnOk->show();
}

void BackupProgressDialog::slotUiHide()
{
    hide();
}

void BackupProgressDialog::slotProgropbarValue(int value)
{
    m_progressBar->setValue(value);
}

void BackupProgressDialog::slotProgropbarMax(int maximum)
{
    m_progressBar->setMaximum(maximum);
}

void BackupProgressDialog::slotTextedit(const QString& line)
{
    m_textEdit->append(line);
    moveCursorToEnd();
}

void BackupProgressDialog::slotSetTextedit(const QString& name, int percent)
{
    const QString marker = tr(" is backuping ");
    const QString text = m_textEdit->toPlainText();
    // An open progress line is recognised by a final percent sign and the translated marker. With
    // "a.mp4 is backuping 40%" and percent 55, at is 5 and the marker has 14 characters, so the
    // first 19 are kept and "55%" is added. If the last line does not end in a percent sign, at is
    // -1 and a new line is appended.
    const int at = text.endsWith(QLatin1Char('%')) ? text.lastIndexOf(marker) : -1;
    if (at > 0) {
        m_textEdit->setPlainText(text.left(at + marker.size()) + QString::number(percent) + QLatin1Char('%'));
    } else {
        m_textEdit->append(name + marker + QString::number(percent) + QLatin1Char('%'));
    }
    // setPlainText() replaces the whole document and puts the cursor back at the start.
    moveCursorToEnd();
}

void BackupProgressDialog::moveCursorToEnd()
{
    m_textEdit->moveCursor(QTextCursor::End);
}

#include "moc_BackupProgressDialog.cpp"
