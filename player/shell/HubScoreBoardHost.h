#pragma once

#include "ScoreBoardHost.h"

class topMainWidget;

// The score board's view of the main window: the screens' names and the sizes of
// their screen views.
class HubScoreBoardHost : public IScoreBoardHost {
public:
    explicit HubScoreBoardHost(topMainWidget& hub) : hub_(hub) {}

    QStringList screenNameList() override;
    QSize screenSize(int number) override;
    QSize currentViewSize() override;

private:
    topMainWidget& hub_;
};
