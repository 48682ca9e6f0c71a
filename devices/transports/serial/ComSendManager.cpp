#include "ComSendManager.h"

namespace {

constexpr int kSendingCardSearch = 0x80;
constexpr int kReceivingCardSearch = 0x81;
constexpr int kReadBackRequest = 0x01;
constexpr int kSave = 0x8F;
constexpr int kLinkTestCommand = 0x9F;
// The sending card's nibble of an address byte; all ones: every card.
constexpr int kEveryCardNibble = 0x0F;

// What failed, for the commands that do one thing the operator asked for; the
// others are part of a send.
struct FailureText {
    int cmd;
    const char* text;
};
constexpr FailureText kFailureTexts[] = {
    {kSave, QT_TRANSLATE_NOOP("ComSendManager", "Save Error!")},
    {0x82, QT_TRANSLATE_NOOP("ComSendManager", "The sending card parameters were not set: the sending card did not answer!")},
    {0x87, QT_TRANSLATE_NOOP("ComSendManager", "The colour temperature was not set: the sending card did not answer!")},
    {0x88, QT_TRANSLATE_NOOP("ComSendManager", "The colour order was not set: the sending card did not answer!")},
    {0x91, QT_TRANSLATE_NOOP("ComSendManager", "The brightness was not set: the sending card did not answer!")},
    {0x92, QT_TRANSLATE_NOOP("ComSendManager", "The gamma was not set: the sending card did not answer!")},
    {0x93, QT_TRANSLATE_NOOP("ComSendManager", "The grey level was not set: the sending card did not answer!")},
    {0x96, QT_TRANSLATE_NOOP("ComSendManager", "The screen was not switched on or off: the sending card did not answer!")},
};

} // namespace

// Searches and link tests show what answered in their own findings.
bool ComSendManager::failureCounts(int cmd) const
{
    return cmd != kSendingCardSearch && cmd != kLinkTestCommand;
}

QString ComSendManager::failureText(int cmd) const
{
    const QString what = whatFailed(cmd);
    // A frame to one sending card names it: with several cards on the line, the
    // operator must know which one did not answer.
    const int address = supervisedAddress();
    if (address == kAnyAddress || (address & kEveryCardNibble) == kEveryCardNibble)
        return what;
    return tr("%1 (sending card %2)").arg(what).arg(address & kEveryCardNibble);
}

QString ComSendManager::whatFailed(int cmd) const
{
    if (cmd == kReceivingCardSearch && m_mode == kReadBackRequest)
        return tr("Read back Error!");
    for (const FailureText& entry : kFailureTexts) {
        if (entry.cmd == cmd)
            return tr(entry.text);
    }
    return ReplySupervisor::failureText(cmd);
}

#include "moc_ComSendManager.cpp"
