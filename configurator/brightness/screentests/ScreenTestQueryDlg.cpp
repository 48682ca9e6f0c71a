/*
 * Ties the notice's form to a dialog: the button accepts it, which ends the caller's exec(), and
 * monitor keys leave as a signal.
 */
#include "ScreenTestQueryDlg.h"

#include "BrightnessResources.h"
#include "ScreenTestKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

ScreenTestQueryDlg::ScreenTestQueryDlg(QWidget* parent)
    : QDialog(parent)
{
    // Called before setupUi(), whose icon is loaded from a resource path.
    initBrightnessResources();
    m_form.setupUi(this);
    connect(m_form.pushButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ScreenTestQueryDlg::setText(const QString& text)
{
    m_form.label_text->setText(text);
}

void ScreenTestQueryDlg::setButtonText(const QString& text)
{
    m_form.pushButton->setText(text);
}

void ScreenTestQueryDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog's handler is not called, as it would turn Escape into a reject.
    if (isMonitorKey(event->key()))
        emit funcKeyPressed(event->key());
}

#include "moc_ScreenTestQueryDlg.cpp"
