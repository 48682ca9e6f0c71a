/*
 * Accepts a frame only when its start bytes and length field fit, then keeps a pointer into the
 * caller's buffer, which must outlive the reply.
 */
#include "CmdReply.h"

#include "CmdPackage.h"

bool CmdReply::parse(const uint8_t* bytes, int received)
{
    if (!bytes || received < kMinLength)
        return false;
    if (bytes[0] != CmdPackage::kStart1 || bytes[1] != CmdPackage::kStart2)
        return false;
    const int total = bytes[2] | (bytes[3] << 8);
    if (total < kMinLength || total > kMaxLength || total > received)
        return false;
    frame_ = bytes;
    length_ = total;
    return true;
}
