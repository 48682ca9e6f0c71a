#include "SliderSettledValue.h"

#include <QAbstractSlider>
#include <QEvent>

SliderSettledValue::SliderSettledValue(QAbstractSlider* slider)
    : QObject(slider)
    , m_slider(slider)
{
    slider->installEventFilter(this);
    connect(slider, &QAbstractSlider::valueChanged, this, &SliderSettledValue::valueChanged);
}

bool SliderSettledValue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slider) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_pressed = true;
            break;
        case QEvent::MouseButtonRelease:
            // The slider handles the release first: its stepping stops, and a drag's
            // end sets the value, before the value is reported.
            QMetaObject::invokeMethod(this, &SliderSettledValue::pressEnded, Qt::QueuedConnection);
            break;
        case QEvent::Hide:
            pressEnded();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SliderSettledValue::valueChanged(int value)
{
    if (m_pressed) {
        m_changedWhilePressed = true;
        return;
    }
    emit settled(value);
}

void SliderSettledValue::pressEnded()
{
    m_pressed = false;
    if (!m_changedWhilePressed)
        return;
    m_changedWhilePressed = false;
    emit settled(m_slider->value());
}
