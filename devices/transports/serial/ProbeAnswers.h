#pragma once

#include <QSet>
#include <QtGlobal>

// Tells the cards' answers to the search a serial link sends when it opens its
// port (search on, then off) from the answers to the searches after it. Every
// card on the line hears both probe frames and answers its frames in order, so
// what a card says about the search up to its answer to the search off (the
// shortest answer) belongs to the probe, however late it comes; a second record
// from a card that the answer to the search off never reached the link from
// belongs to a later search. Answers to other commands are never the probe's.
class ProbeAnswers {
public:
    // The probe goes out: every card owes its answers to it.
    void begin();
    // The probe of this port is not the search's (another framing): nothing is held back.
    void clear();
    // Notes a reply frame; whether it answers the probe, and is no answer to anything after it.
    bool answersProbe(const uchar* frame, int length);

private:
    static constexpr uchar kSearchSendCard = 0x80;
    static constexpr int kAddressAt = 4;
    static constexpr int kReplyCodeAt = 6;
    static constexpr int kAnsweredAt = 7;
    static constexpr int kCardMask = 0x0F;

    bool m_active = false;
    // Cards whose answers to the probe are over.
    QSet<int> m_over;
    // Cards whose record answered the probe's search on.
    QSet<int> m_recorded;
};
