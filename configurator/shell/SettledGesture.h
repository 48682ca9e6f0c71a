#pragma once

#include <QObject>

// What a control that sends what it shows reports once the operator's gesture has
// settled, and how it goes back when the send that report starts is refused.
class SettledGesture : public QObject {
    Q_OBJECT
public:
    // Moves the control back to what it showed before the gesture last reported,
    // without a report: what the cards still have.
    virtual void goBack() = 0;

signals:
    void settled(int value);

protected:
    using QObject::QObject;
};
