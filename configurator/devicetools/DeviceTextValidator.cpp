/*
 * There is no intermediate state: an edit that would pass the byte limit is refused as it is
 * typed.
 */
#include "DeviceTextValidator.h"

#include "DeviceText.h"

DeviceTextValidator::DeviceTextValidator(int maxBytes, QObject* parent)
    : QValidator(parent)
    , m_maxBytes(maxBytes)
{
}

QValidator::State DeviceTextValidator::validate(QString& input, int&) const
{
    return DeviceText::encodedSize(input) <= m_maxBytes ? Acceptable : Invalid;
}
