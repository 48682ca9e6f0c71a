#include "ComSendManager.h"

namespace {

constexpr int kSendingCardSearch = 0x80;
constexpr int kLinkTestCommand = 0x9F;

} // namespace

// Searches and link tests show what answered in their own findings.
bool ComSendManager::failureIsTold(int cmd) const
{
    return ReplySupervisor::failureIsTold(cmd) || (!quiet() && cmd != kSendingCardSearch && cmd != kLinkTestCommand);
}

#include "moc_ComSendManager.cpp"
