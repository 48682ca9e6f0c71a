/*
 * Shows a position and a colour in a small frameless window that can be dragged with the left
 * button. The setters only write label texts; the three mouse handlers share m_dragging and
 * m_pressPosition; keys go on to the parent.
 */
#include "TipsDialog.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

TipsDialog::TipsDialog(QWidget* parent)
    : QDialog(parent)
{
    m_form.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The larger of each dimension wins: a size hint of 350 x 120 gives 350 x 130.
    setFixedSize(QSize(338, 130).expandedTo(sizeHint()));
    setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
}

void TipsDialog::setPosition(int x, int y)
{
    m_form.label_x->setText(QString::number(x));
    m_form.label_y->setText(QString::number(y));
}

void TipsDialog::setColor(const QColor& colour)
{
    // Pads each channel to two digits, so 255, 128, 0 reads ff8000; alpha is not shown.
    const auto hex = [](int channel) { return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')); };
    m_form.label_rgb->setText(hex(colour.red()) + hex(colour.green()) + hex(colour.blue()));
    m_form.label_r->setText(QString::number(colour.red()));
    m_form.label_g->setText(QString::number(colour.green()));
    m_form.label_b->setText(QString::number(colour.blue()));
}

void TipsDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Kept relative to the window, so each move shifts it by the distance from this point: pressed
    // at (10, 10) and now at (15, 12) moves it by (5, 2).
    m_pressPosition = event->pos();
}

void TipsDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(pos() + event->pos() - m_pressPosition);
}

void TipsDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

// The base class is not called, so Escape does not close the tip by itself; without a parent the
// key is dropped.
void TipsDialog::keyPressEvent(QKeyEvent* event)
{
    // The display-test window's keys work while the tip has the focus.
    if (parentWidget())
        QApplication::sendEvent(parentWidget(), event);
}

void TipsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form.retranslateUi(this);
    QDialog::changeEvent(event);
}

#include "moc_TipsDialog.cpp"
