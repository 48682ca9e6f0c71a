#include "MultiFuncCardDiaLog.h"

MultiFuncCardDiaLog::MultiFuncCardDiaLog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("MultiFuncCardDiaLog");
}
