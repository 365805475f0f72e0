/*
 * Computes a 64-bit hash, XXH64 with seed 0, over bytes that arrive in pieces. Full 32-byte
 * stripes are mixed into the four lanes at once, and a rest of at most 31 bytes waits in m_pending
 * for the next add(). The closing steps work on local copies, so value() can be asked at any point
 * and more bytes added afterwards.
 */
#include "contenthash.h"

#include <QtEndian>
#include <cstring>

namespace karven {

namespace {

// The multiply-rotate rounds of the well-known 64-bit scheme with four lanes.
constexpr quint64 Prime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 Prime3 = 0x165667B19E3779F9ULL;
constexpr quint64 Prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 Prime5 = 0x27D4EB2F165667C5ULL;

// r must be from 1 to 63: with 0 the right shift would be by 64, which is undefined.
inline quint64 rotl(quint64 x, int r)
{
    return (x << r) | (x >> (64 - r));
}

// memcpy allows any alignment of p, and the fixed byte order gives big-endian machines the same
// result.
inline quint64 read64(const unsigned char* p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return qFromLittleEndian(v);
}

inline quint32 read32(const unsigned char* p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return qFromLittleEndian(v);
}

inline quint64 round(quint64 acc, quint64 input)
{
    acc += input * Prime2;
    acc = rotl(acc, 31);
    return acc * Prime1;
}

inline quint64 merge(quint64 acc, quint64 lane)
{
    acc ^= round(0, lane);
    return acc * Prime1 + Prime4;
}

} // namespace

ContentHash::ContentHash() : m_lanes{Prime1 + Prime2, Prime2, 0, 0 - Prime1} {}

void ContentHash::consume(const unsigned char* stripe)
{
    for (int i = 0; i < 4; ++i)
        m_lanes[i] = round(m_lanes[i], read64(stripe + 8 * i));
}

void ContentHash::add(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype n = bytes.size();
    m_total += quint64(n);
    // Example: with 20 bytes waiting, a piece of 20 gives 12 to fill the stripe, and its last 8
    // become the new rest.
    if (m_pendingSize > 0) {
        const qsizetype take = qMin<qsizetype>(n, 32 - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, p, size_t(take));
        m_pendingSize += int(take);
        p += take;
        n -= take;
        if (m_pendingSize < 32)
            return;
        consume(m_pending);
        m_pendingSize = 0;
    }
    for (; n >= 32; p += 32, n -= 32)
        consume(p);
    if (n > 0) {
        std::memcpy(m_pending, p, size_t(n));
        m_pendingSize = int(n);
    }
}

quint64 ContentHash::value() const
{
    quint64 h;
    // Below 32 bytes no stripe has been consumed, so m_lanes[2] still holds the seed.
    if (m_total >= 32) {
        h = rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18);
        for (quint64 lane : m_lanes)
            h = merge(h, lane);
    } else {
        h = m_lanes[2] + Prime5;
    }
    h += m_total;
    const unsigned char* p = m_pending;
    int n = m_pendingSize;
    // A rest of 15 bytes goes in as one group of 8, one of 4 and three single bytes.
    for (; n >= 8; p += 8, n -= 8) {
        h ^= round(0, read64(p));
        h = rotl(h, 27) * Prime1 + Prime4;
    }
    if (n >= 4) {
        h ^= quint64(read32(p)) * Prime1;
        h = rotl(h, 23) * Prime2 + Prime3;
        p += 4;
        n -= 4;
    }
    for (; n > 0; ++p, --n) {
        h ^= quint64(*p) * Prime5;
        h = rotl(h, 11) * Prime1;
    }
    h ^= h >> 33;
    h *= Prime2;
    h ^= h >> 29;
    h *= Prime3;
    h ^= h >> 32;
    return h;
}

quint64 ContentHash::of(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.value();
}

} // namespace karven
