#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One reply of a player box, as the parser reads it: at most 1492 bytes, the rest
// zero. A wrapped reply (code 0xFF) carries the box's 8-byte identifier before the
// real reply, which is moved up so that its code and sub-code sit at bytes 6 and
// 7; a direct reply has the identifier FF 00 00 00 00 00 00 00.
class PlayerBoxReply {
public:
    static constexpr int kBufferSize = 1492;
    static constexpr int kIdentifierSize = 8;
    using Identifier = std::array<uint8_t, kIdentifierSize>;

    // False, leaving nothing to read, when the bytes are no reply frame.
    bool read(const uint8_t* data, int size);

    // The frame's own length; a wrapped reply keeps the wrapper's.
    int length() const { return m_length; }
    bool wrapped() const { return m_wrapped; }
    const Identifier& identifier() const { return m_identifier; }
    uint8_t code() const { return m_bytes[6]; }
    uint8_t subCode() const { return m_bytes[7]; }
    uint8_t port() const { return m_bytes[4] >> 4; }
    // The sender's address as the frame states it.
    uint8_t statedAddress() const { return m_bytes[4] & 0x0F; }
    uint8_t card() const { return m_bytes[5]; }
    // Byte i of the (unwrapped) reply; 0 past the buffer.
    uint8_t at(int i) const { return i >= 0 && i < kBufferSize ? m_bytes[std::size_t(i)] : 0; }
    // The bytes from offset on.
    const uint8_t* from(int offset) const { return m_bytes.data() + offset; }

private:
    static constexpr uint8_t kWrappedCode = 0xFF;
    static constexpr int kWrappedReplyStart = 15;
    static constexpr int kReplyStart = 6;

    std::array<uint8_t, kBufferSize> m_bytes{};
    Identifier m_identifier{};
    int m_length = 0;
    bool m_wrapped = false;
};
