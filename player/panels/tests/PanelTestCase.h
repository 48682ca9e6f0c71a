#pragma once

#include "PanelControls.h"
#include "RecordingDialogs.h"
#include "WidgetTestCase.h"

#include <gtest/gtest.h>

// A shown settings panel whose choosers the test scripts, and its controls by name.
template <typename Panel>
class PanelTestCase : public WidgetTestCase {
public:
    PanelTestCase()
    {
        panel.setDialogs(choosers);
        panel.show();
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        Widget* widget = control<Widget>(&panel, name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    dialogs::RecordingDialogs choosers;
    Panel panel;
};
