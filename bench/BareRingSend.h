#pragma once

#include "PrebuiltFrames.h"

#include <QString>

#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// A bare sender: a transmit ring with a virtio-net header on a packet socket of its
// own, each slot filled with a prebuilt frame and handed over in bursts; it waits
// for a slot still sending inside a blocking send(). Nothing is packed, sliced or
// counted: the least user space a ring sender of these frames can spend.
class BareRingSend {
public:
    static constexpr int kSlotBytes = 2048;
    static constexpr int kBlockBytes = 65536;
    static constexpr int kBlocks = 8;
    static constexpr int kSlots = kBlocks * (kBlockBytes / kSlotBytes);
    static constexpr int kBurst = 128;

    BareRingSend(const QString& interfaceName, int width, int height) : m_frames(width, height, true)
    {
        const int index = int(if_nametoindex(interfaceName.toLocal8Bit().constData()));
        m_fd = socket(AF_PACKET, SOCK_RAW, 0);
        const int on = 1;
        const int version = TPACKET_V2;
        tpacket_req request = {kBlockBytes, kBlocks, kSlotBytes, kSlots};
        sockaddr_ll address = {};
        address.sll_family = AF_PACKET;
        address.sll_ifindex = index;
        if (m_fd < 0 || index == 0 || setsockopt(m_fd, SOL_PACKET, PACKET_VNET_HDR, &on, sizeof on) != 0
            || setsockopt(m_fd, SOL_PACKET, PACKET_VERSION, &version, sizeof version) != 0
            || setsockopt(m_fd, SOL_PACKET, PACKET_TX_RING, &request, sizeof request) != 0
            || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return;
        void* ring = mmap(nullptr, size_t(kBlockBytes) * kBlocks, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
        if (ring != MAP_FAILED)
            m_ring = static_cast<uchar*>(ring);
    }
    ~BareRingSend()
    {
        if (m_ring) {
            ::send(m_fd, nullptr, 0, 0);
            munmap(m_ring, size_t(kBlockBytes) * kBlocks);
        }
        if (m_fd >= 0)
            close(m_fd);
    }
    BareRingSend(const BareRingSend&) = delete;
    BareRingSend& operator=(const BareRingSend&) = delete;

    bool isOpen() const { return m_ring != nullptr; }

    void sendPicture()
    {
        int pending = 0;
        for (const std::vector<uchar>& frame : m_frames.frames()) {
            uchar* slot = m_ring + size_t(m_next) * kSlotBytes;
            auto* header = reinterpret_cast<tpacket2_hdr*>(slot);
            // A slot of a lap ago still sending: a blocking send() hands over what
            // is ready and waits for the kernel to finish.
            while (__atomic_load_n(&header->tp_status, __ATOMIC_ACQUIRE) & (TP_STATUS_SEND_REQUEST | TP_STATUS_SENDING)) {
                if (::send(m_fd, nullptr, 0, 0) < 0 && errno != EINTR && errno != EAGAIN && errno != ENOBUFS)
                    return;
            }
            std::memcpy(slot + TPACKET2_HDRLEN - sizeof(sockaddr_ll), frame.data(), frame.size());
            header->tp_len = unsigned(frame.size());
            __atomic_store_n(&header->tp_status, TP_STATUS_SEND_REQUEST, __ATOMIC_RELEASE);
            m_next = (m_next + 1) % kSlots;
            if (++pending == kBurst) {
                ::send(m_fd, nullptr, 0, MSG_DONTWAIT);
                pending = 0;
            }
        }
        ::send(m_fd, nullptr, 0, 0);
    }

private:
    PrebuiltFrames m_frames;
    int m_fd = -1;
    uchar* m_ring = nullptr;
    int m_next = 0;
};
