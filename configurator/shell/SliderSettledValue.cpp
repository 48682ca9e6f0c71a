#include "SliderSettledValue.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

SliderSettledValue::SliderSettledValue(QAbstractSlider* slider)
    : SettledGesture(slider)
    , m_slider(slider)
    , m_before(slider->value())
{
    slider->installEventFilter(this);
    connect(slider, &QAbstractSlider::valueChanged, this, &SliderSettledValue::valueChanged);
    // Triggered before the step moves the value: a key's, the wheel's, or a press's first.
    connect(slider, &QAbstractSlider::actionTriggered, this, [this] {
        if (!m_pressed)
            m_before = m_slider->value();
    });
}

bool SliderSettledValue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slider) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The right button opens the slider's menu, which takes the release; the
            // menu's choices are settled values of their own.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                break;
            if (!m_pressed)
                m_before = m_slider->value();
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

void SliderSettledValue::goBack()
{
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(m_before);
    m_slider->update();
}

void SliderSettledValue::pressEnded()
{
    m_pressed = false;
    if (!m_changedWhilePressed)
        return;
    m_changedWhilePressed = false;
    emit settled(m_slider->value());
}
