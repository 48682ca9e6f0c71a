#pragma once

#include "AutoBrightness.h"
#include "SendSelectMode.h"
#include "SendingBoardSettingForm.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

class CentralHub;
class QTableWidgetItem;
class SingleShotTimer;
struct SendCardInfo;
struct SendCardPortShip;

// The page of the computer's sending cards: lists the cards the active device
// manager found, shows the selected card's record, edits its resolution,
// refresh rate, zoom, no-signal picture, output areas, rotation, sync,
// interval-frame, audio and automatic-brightness settings, changes a card's
// address and sends the settings to the cards. The card records are the
// manager's (a search empties and refills them), so every operation reads the
// list again. Nothing waits for a device: a search is read back from a timer
// 1000 ms later. GUI thread only.
class SendingBoardSetting : public QWidget {
    Q_OBJECT
public:
    // timer null: Qt's own.
    explicit SendingBoardSetting(QWidget* parent = nullptr, SingleShotTimer* timer = nullptr);
    ~SendingBoardSetting() override;

    // Checks the output areas, then gives every listed card the page's settings and
    // hands over those of the cards at the selected address (every card: all of
    // them); false when a check refused, or when no card or no connection map is there.
    bool sendParameterToCards(int selected = SendSelectMode::kEvery);
    // Hands over the settings of the listed cards the last send did not select, once:
    // behind the selected card's parameters, so that one of them that does not answer
    // cannot keep those from it.
    void sendParameterToOtherCards();
    // Fills the two "LED Screen Setting" rows from the selected card and the port
    // map; for a player box, the first row with its screen.
    void refreshScreenArea();

    const SendingBoardSettingForm& form() const { return m_ui; }
    const sct_autoBrightness& autoBrightness() const { return m_autoBrightness; }

signals:
    void signalChangeSendCardAddr(int oldAddr, int newAddr);

public slots:
    void refreshResolution();
    void slotTableWidgetItemClick(QTableWidgetItem* item);
    void slotSetSendCard();
    void slotChangRefreshMode(int state);
    void slotFindImageFile();
    void slotSendImage();
    void slotSelectNoSignalMode(bool checked);
    void findResolution();
    void slotScreenResolutionInputChanged(int);
    void slotZoomFunctionChanged(int state);
    void slotAutoBrightnessEnable(int);
    void slotIntravalFrameChanged(int state);
    void slotScreenResolutionChanged(int);
    void slotScreenWidthChanged(int);
    void slotScreenHeightChanged(int);
    void slotScreenXChanged(int);
    void slotScreenYChanged(int);
    void slotBrightnessChanged(int);
    void slotDisplayWidthChanged(int);
    void slotDisplayHeightChanged(int);
    void slotSendCardAddrSet();
    void slotChangAdvanced();
    void slotPCResolutionChange(const QString& text);
    void slotPCHeightChange(int);
    void slotPCWidthChange(int);
    void slotShowScrrenSize(int state);
    void openSetBrightnessMap();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What both sends read from the page.
    struct PageValues {
        QSize resolution;
        int refreshRate = 0;
        uint8_t noSignalMode = 0;
        QString imagePath;
        uint8_t zoom = 0;
        float widthRatio = 1.0f;
        float heightRatio = 1.0f;
        bool frameSync = false;
        bool intervalFrame = false;
        bool audio = false;
    };
    struct RotationChoice {
        QLabel* picture;
        QRadioButton* button;
        uint8_t code;
    };
    // The port-0 and port-1 entries of one card in the port map; null when missing.
    struct PortEntries {
        const SendCardPortShip* port0 = nullptr;
        const SendCardPortShip* port1 = nullptr;
    };

    void initWidgets();
    void initConnect();
    void updateSendCardTable();
    // Reads the manager's list again; null when it has none or no card.
    QList<SendCardInfo*>* listedCards();
    int selectedCardIndex() const;
    SendCardInfo* selectedCard();
    bool hasRecvCardPositions() const;
    // Fills the page from the selected card; false, after a warning, when no card is listed.
    bool showSelectedCard();
    void showCustomResolution(bool custom);
    void showZoom(const SendCardInfo& card);
    // The four turns: picture, button and the record's rotation code.
    std::array<RotationChoice, 4> rotationChoices() const;
    void checkRotation(uint8_t rotation);
    void setIntervalFrameQuietly(bool on);
    void takeAutoBrightness(const SendCardInfo& card);
    void showRecordAreas(const SendCardInfo& card);
    void setAreaRow(int row, const QPoint& start, int width, int height);
    // Both rows at start (0, 0), 1024 x 512: an area without connection data.
    void showDefaultAreas();
    // Player boxes (working modes 2 and 13) have one screen each, which they report
    // and take as the record's screen place and size: the first row shows it.
    bool forPlayerBoxes() const;
    void showBoxScreen(const SendCardInfo& box);
    // The sending resolution the page shows: the custom boxes, else the list's text.
    QSize sendingResolution() const;
    void limitDisplayWidth();
    void limitDisplayHeight();

    // Parameter send.
    PageValues readValues() const;
    bool resolutionRefused(const PageValues& values);
    void fillRecord(SendCardInfo& card, const PageValues& values) const;
    void fillRecordForSet(SendCardInfo& card, const PageValues& values) const;
    void handOver(int index);
    static PortEntries portEntriesOf(const QList<SendCardPortShip>& portMap, int address);
    // The start of each mapped port into the card's record.
    static void writePortStarts(SendCardInfo& card, const PortEntries& entries);
    bool checkOutputAreas();
    uint8_t checkedRotation() const;

    SendingBoardSettingForm m_ui;
    std::unique_ptr<SingleShotTimer> m_ownTimer;
    SingleShotTimer& m_timer;
    CentralHub* m_hub;
    QList<SendCardInfo*>* m_sendCardList = nullptr;
    // The listed cards the last parameter send filled but did not hand over yet.
    QList<int> m_unselectedCards;
    bool m_addrChangePending = false;
    int m_oldSendCardAddr = 0;
    int m_newSendCardAddr = 0;
    sct_autoBrightness m_autoBrightness;
};
