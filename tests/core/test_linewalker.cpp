#include "core/textbuffer.h"

#include <QList>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace karven;

namespace {

// The walker finds every line as lineAt() does, over texts of every kind of line break, with
// breaks on both sides of the 64-byte blocks it reads at a time.
TEST(LineWalker, FindsTheLinesLineAtFinds)
{
    for (quint32 seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        QByteArray bytes;
        const int size = random.bounded(300);
        static const char alphabet[] = {'a', 'b', '\r', '\n', '=', '['};
        for (int i = 0; i < size; ++i)
            bytes += alphabet[random.bounded(int(sizeof alphabet))];
        if (random.bounded(4) == 0)
            bytes.prepend("\xEF\xBB\xBF");
        const TextBuffer text(bytes);
        QList<qsizetype> walked;
        LineWalker walker(text, text.firstLineStart());
        for (TextBuffer::Line line; walker.next(line);) {
            const TextBuffer::Line expected = text.lineAt(line.start);
            ASSERT_EQ(line.length, expected.length) << line.start;
            ASSERT_EQ(line.breakLength, expected.breakLength) << line.start;
            walked.append(line.start);
        }
        QList<qsizetype> starts;
        for (qsizetype at = text.firstLineStart(); at < text.text().size();) {
            starts.append(at);
            at = text.lineAt(at).end();
        }
        ASSERT_EQ(walked, starts);
    }
}

} // namespace
