#pragma once

#include "IDisplayList.h"

// The monitors Qt knows (QGuiApplication::screens()); needs a GUI application.
class ScreenDisplayList : public IDisplayList {
public:
    QVector<DisplayInfo> displays() const override;

    static DisplayInfo describe(const QRect& geometry);
};
