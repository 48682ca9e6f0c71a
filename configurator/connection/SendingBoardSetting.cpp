#include "SendingBoardSetting.h"

SendingBoardSetting::SendingBoardSetting(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("SendingBoardSetting");
}

bool SendingBoardSetting::sendParameterToCards()
{
    return true;
}

void SendingBoardSetting::refreshScreenArea() {}
