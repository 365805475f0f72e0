#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace karven {

// A 64-bit fingerprint of bytes, the same for the same bytes on every machine and in every
// run, and fast enough (several GB/s) to be taken of a whole file at every change: the undo
// journal tells the states of a file apart by it, and checks its own records with it. Not a
// defence against anyone who makes collisions on purpose; nothing here needs one.
//
// The bytes may come in pieces of any size: the result is that of all of them at once.
class ContentHash
{
public:
    ContentHash();
    void add(QByteArrayView bytes);
    quint64 value() const;

    static quint64 of(QByteArrayView bytes);

private:
    void consume(const unsigned char* stripe);

    quint64 m_lanes[4];
    quint64 m_total = 0;
    unsigned char m_pending[32];
    int m_pendingSize = 0;
};

} // namespace karven
