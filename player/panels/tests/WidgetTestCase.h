#pragma once

#include "TestApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

// A fixture whose widget members may be made at once: the application object
// exists before any member of a derived fixture.
class WidgetTestCase : public ::testing::Test {
protected:
    WidgetTestCase() { ensureApplication<QApplication>(); }
};
