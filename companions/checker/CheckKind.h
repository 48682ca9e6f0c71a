#pragma once

// The kinds of check that the panel, the list and the checks treat apart.
namespace CheckKind {

enum : int { kDisplay = 3, kPacketCapture = 5, kFirewall = 6, kUsbSerial = 7, kRuntime = 8, kOffice = 9, kDotNet = 10 };

} // namespace CheckKind
