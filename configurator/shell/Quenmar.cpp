#include "Quenmar.h"

Quenmar::Quenmar(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("Quenmar");
    setWindowTitle("QuenmarV5");
}
