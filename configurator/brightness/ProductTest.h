#pragma once

#include "ProductTestForm.h"

#include <QWidget>

// The production test panel, shown by the hardware setting dialog. One for the program.
class ProductTest : public QWidget {
    Q_OBJECT
public:
    static ProductTest* instance();
    static void destroyInstance();

    const ProductTestForm& form() const { return m_form; }

private:
    ProductTest();

    ProductTestForm m_form;
};
