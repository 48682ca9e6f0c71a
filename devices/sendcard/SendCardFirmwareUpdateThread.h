#pragma once

#include <QByteArray>
#include <QList>
#include <QThread>
#include <QVector>

#include <functional>
#include <mutex>

// Sends a firmware image to sending cards: per card a start frame with the
// image's size and block count, then the image in numbered 1024-byte blocks,
// each waiting for the card's acknowledgement. What it sends and to whom is
// handed over as values before it starts, so nothing is shared with the
// manager while it runs. A stop (requestInterruption) ends it between two
// frames without updateFinished; every other end is reported.
class SendCardFirmwareUpdateThread : public QThread {
    Q_OBJECT
public:
    // The identity of one card, as its search answer told it.
    struct Card {
        int address = 0;
        int mainVersion = 0;
        int hardwareVersion = 0;
    };
    // Sends one frame to a card and waits: the command when acknowledged, else -1.
    using SendFrame = std::function<int(uchar command, const uchar* payload, int length, int cardAddress)>;

    static constexpr int kBlockSize = 1024;

    explicit SendCardFirmwareUpdateThread(QObject* parent = nullptr);
    // Waits for the run to end.
    ~SendCardFirmwareUpdateThread() override;

    // Only while the thread is not running.
    void setUpdate(const QVector<Card>& cards, const QByteArray& image, int workMode, SendFrame send);

    // Whether the image is meant for the card: modes 4 and 5 take every card.
    static bool matches(const Card& card, const QByteArray& image, int workMode);

signals:
    void updateProgress(int block, int blocks);
    // (blocks, -mismatched) when a card did not match; (-failed, started) when a
    // card refused its start or lost a block (a block lost before the last ends
    // the run); (blocks, blocks) when cards were updated; (0, 0) when none was.
    void updateFinished(int first, int second);
    // Just before updateFinished: the addresses of the cards updated, of those
    // that failed and of those not tried after a lost block ended the run.
    void updateReport(const QList<int>& updated, const QList<int>& failed, const QList<int>& notTried);

protected:
    void run() override;

private:
    enum class CardResult { Updated, Failed, Broken, Stopped };
    CardResult updateCard(const Card& card, int blocks);

    QVector<Card> m_cards;
    QByteArray m_image;
    int m_workMode = 0;
    SendFrame m_send;
    uchar m_startCommand = 0;
    uchar m_blockCommand = 0;
    // Held by the run from start to end, and taken once by the destructor, so
    // that ThreadSanitizer sees the run end (it cannot see into QThread).
    std::mutex m_running;
};
