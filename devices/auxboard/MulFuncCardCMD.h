#pragma once

// The commands of a multi-function card; the card echoes the code in its reply.
// 0x80 and 0x99 go to the sending cards in front of the multi-function cards.
enum MulFuncCardCMD : int {
    FindSendCard = 0x80,
    SendCardAudioState = 0x99,
    FindMulFuncCard = 0xC1,
    FuncCardAudioState = 0xC2,
    SingleRelayState = 0xC3,
    GroupRelayState = 0xC4,
    SingleIoState = 0xC5,
    GroupIoState = 0xC6,
    SaveParaToMulFuncCard = 0xC7,
    CorrectionTime = 0xC8,
    ReadDetectionParam = 0xC9,
    TimingTaskList = 0xCA,
    RefreshTimingParam = 0xCB,
    SensorDetection = 0xCC,
    ReadAudioStatus = 0xCD,
    TimingTaskSwitchClose = 0xCE,
    TimingTaskSwitchReset = 0xCF
};
