#pragma once

#include "DisplayAllListForm.h"

#include <QDialog>

#include <memory>

class CentralHub;
class LedScreenBase;
class SingleShotTimer;
struct UnitBoxPara;

// Every receiving card the active device manager knows, one read-only row each,
// with Detect (a timed search) and Refresh. Keeps no records: each fill reads the
// manager's list. The two version numbers decide whether a refresh asks the cards
// again (first >= second). Its waits run on the timer given (Qt's when null).
class DisplayAllList : public QDialog {
    Q_OBJECT
public:
    enum Column { Number, Sending, Port, X, Y, Width, Height, ScanMode, ModuleType, Version, ColumnCount };

    static constexpr int kLoadAfterOpenMs = 300;
    static constexpr int kLoadAfterRefreshMs = 1000;
    static constexpr int kRawEthernetSearchMs = 12000;
    static constexpr int kSearchMs = 8000;
    static constexpr int kRefreshAfterSearchMs = 2000;

    // The parent only names the opener: the list is a window of its own.
    DisplayAllList(QWidget* parent, int a, int b, SingleShotTimer* timer = nullptr);
    ~DisplayAllList() override;

    const DisplayAllListForm& form() const { return ui; }

public slots:
    void slotBtnRefreshed();
    void slotBtnRefreshClicked();
    void slotLoadUnitBox();
    void slotClose();
    void slotFindRecvCard();
    void slotStopFindRecvCard();
    void slotReadRecvCardPara();
    // Escape and the end of exec() hide the list without a close event.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    LedScreenBase* manager() const;
    bool rawEthernet() const;
    void emptyTable();
    void askCardsAgain();
    void after(int ms, void (DisplayAllList::*step)());
    void showRecord(int row, const UnitBoxPara& record);

    DisplayAllListForm ui;
    CentralHub* m_hub;
    int m_a;
    int m_b;
    std::unique_ptr<SingleShotTimer> m_ownTimer;
    SingleShotTimer& m_timer;
};
