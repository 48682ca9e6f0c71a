#pragma once

#include "CardMessage.h"
#include "CommMode.h"
#include "MScreenInfo.h"
#include "ParSettingParam.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <cstdint>

class IDisplayList;
class QTimer;
struct UnitBoxPara;

// The frameless window of the parameter-setting wizard, laid over the LED output
// area. In its dot view it draws, at every module position at once, the lines the
// operator has counted and a blinking dot at the next one to count; from the counts
// the wizard derives the module's scan structure. In its rectangle view it draws
// receiving-card rectangles like the connection-order window. The wizard state is
// one ParSettingParam record, handed to the player boxes in its wire form.
// With two or more displays the window places itself on the first one that is not
// primary. GUI thread only; the display list and the unit-box record are not
// owned and must outlive the window.
class ParamSettingDisplayWindow : public QWidget {
    Q_OBJECT
public:
    explicit ParamSettingDisplayWindow(const IDisplayList& displays);

    // Hides QWidget::setGeometry on purpose: the window picks its display itself.
    void setGeometry(const QRect& rect);

    void setUnitBoxPara(UnitBoxPara* para);
    void setWorkingMode(int mode);
    void setSendMode(CommMode mode);
    void setDataReverse(bool reverse);
    void setGuidValue(int value);
    void setColumnWidth(int width);
    void setFactScreenWidth(int width);
    void setDocCount(int count);
    void setBrokeLineCount(int n);
    void setDescribeDot(bool shown);
    void setBgColor(const QColor& colour);
    void setRects(const QList<CardMessage>& cards);
    void describeDot();
    void stopDescribeDot();
    void clearLine();
    int dotsCount() const;
    ParSettingParam getParaWindow() const;
    void getParaWindow(uchar* out) const;
    QList<MScreenInfo> GetMScreenInfo() const;
    void reSetParParam();

public slots:
    void increaseDots();
    void increaseLine();
    void slotStopTwinkle();
    void slotReset();
    void slotDescreaseDot();
    void slotDescreaseLine();
    void doSpaceDescrible();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kTwinkleIntervalMs = 500;

    void paintDots(QPainter& painter);
    void paintCompletedLines(QPainter& painter, int x0, int y0);
    void paintCurrentLine(QPainter& painter, int x0, int y0, int boxColumn);
    void paintBlinkingDot(QPainter& painter, int x, int y0);

    const IDisplayList& m_displays;
    QColor m_background = Qt::black;
    QTimer* m_twinkleTimer = nullptr;
    QList<CardMessage> m_cards;
    bool m_rectView = false;
    bool m_dataReverse = true;
    ParSettingParam m_para;
    bool m_dotShown = false;
    CommMode m_sendMode = CommRawEthernet;
    UnitBoxPara* m_unitBox = nullptr;
    int m_workingMode = -1;
};
