#pragma once

#include "ScoreBoardHost.h"

#include <QMap>

// The main window as the score board sees it: fixed screen names and view sizes.
class ScoreBoardTestHost : public IScoreBoardHost {
public:
    QStringList screenNameList() override { return names; }
    QSize screenSize(int number) override { return sizes.value(number); }
    QSize currentViewSize() override { return currentView; }

    QStringList names{QStringLiteral("LED1"), QStringLiteral("LED2")};
    QMap<int, QSize> sizes;
    QSize currentView{64, 32};
};
