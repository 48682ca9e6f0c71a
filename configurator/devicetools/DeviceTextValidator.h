#pragma once

#include <QValidator>

// Accepts a text only while it fits a device record's field: at most maxBytes
// bytes in the devices' codec, where a text that does not fit would be cut.
class DeviceTextValidator : public QValidator {
public:
    DeviceTextValidator(int maxBytes, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    int m_maxBytes;
};
