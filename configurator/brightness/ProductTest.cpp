#include "ProductTest.h"

namespace {
ProductTest* productTest = nullptr;
}

ProductTest* ProductTest::instance()
{
    if (!productTest)
        productTest = new ProductTest;
    return productTest;
}

void ProductTest::destroyInstance()
{
    delete productTest;
    productTest = nullptr;
}

ProductTest::ProductTest()
{
    m_form.setupUi(this);
}
