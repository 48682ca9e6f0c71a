#include "PlayWinPrint.h"

PlayWinPrint::PlayWinPrint(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("PlayWinPrint");
}
