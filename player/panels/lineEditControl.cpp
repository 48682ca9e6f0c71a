/*
 * Paints a read-only line edit with a colour through its style sheet and reports presses by global
 * position.
 */
#include "lineEditControl.h"

#include <QColor>
#include <QMouseEvent>

lineEditControl::lineEditControl(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

void lineEditControl::setColor(QRgb color)
{
    color_ = color;
    // QColor(QRgb) drops the alpha, so the name is always #rrggbb.
    setStyleSheet(QStringLiteral("background-color: %1; border :1px;").arg(QColor(color).name()));
}

void lineEditControl::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first, so receivers run after it.
    QLineEdit::mousePressEvent(event);
    emit sigLineEditClicked(event->globalPos());
}

#include "moc_lineEditControl.cpp"
