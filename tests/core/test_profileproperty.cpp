// Random files and random changes against a plain model of the rules: what reads back, and
// every byte of the file, after each change.

#include "core/inidocument.h"
#include "core/profilefile.h"
#include "support/testing.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

// The model: the file as a list of lines, each with its own break, and the rules applied to
// it in the plainest way.
struct Model
{
    // A break belongs to the line it ends: "\n", "\r\n" or "\r". It is empty only on the last line
    // of a file that does not end in a break. Kept apart from the text, mixed breaks survive a
    // change to one line.
    struct Line
    {
        QByteArray text;
        QByteArray brk;
    };
    bool bom = false;
    std::vector<Line> lines;
    bool latin1 = false;

    // Splits the bytes so that bytes() gives them back unchanged. "a\r\nb" becomes a with "\r\n"
    // and b with no break, while "a\n" is one line, with no empty line after it. One sequence that
    // is no UTF-8 makes the whole file Latin-1.
    static Model parse(const QByteArray& bytes)
    {
        Model m;
        m.latin1 = !QByteArrayView(bytes).isValidUtf8();
        qsizetype i = 0;
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            m.bom = true;
            i = 3;
        }
        QByteArray text;
        for (; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                m.lines.push_back({text, "\r\n"});
                text.clear();
                ++i;
            } else if (c == '\r' || c == '\n') {
                m.lines.push_back({text, QByteArray(1, c)});
                text.clear();
            } else {
                text += c;
            }
        }
        if (!text.isEmpty())
            m.lines.push_back({text, QByteArray()});
        return m;
    }

    QByteArray bytes() const
    {
        QByteArray out = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        for (const Line& l : lines)
            out += l.text + l.brk;
        return out;
    }

    QString decode(const QByteArray& b) const
    {
        return latin1 ? QString::fromLatin1(b) : QString::fromUtf8(b);
    }
    QByteArray encode(const QString& s) const { return latin1 ? s.toLatin1() : s.toUtf8(); }

    QByteArray fileBreak() const
    {
        for (const Line& l : lines) {
            if (!l.brk.isEmpty())
                return l.brk;
        }
        return "\n";
    }

    static qsizetype firstNonBlank(const QByteArray& t)
    {
        qsizetype i = 0;
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
            ++i;
        return i;
    }

    // Text behind the first "]" is ignored, and without a "]" the name runs to the end of the
    // line: "[B] ; note" gives B and "[C" gives C. "[]" is a header with an empty name, not the
    // same as no header, since it too ends the section before it.
    std::optional<QString> headerName(size_t i) const
    {
        const QByteArray& t = lines[i].text;
        const qsizetype open = firstNonBlank(t);
        if (open >= t.size() || t[open] != '[')
            return std::nullopt;
        QByteArray rest = t.mid(open + 1);
        const qsizetype close = rest.indexOf(']');
        if (close >= 0)
            rest = rest.left(close);
        return decode(rest).trimmed();
    }

    // The key of a key line and the offset of its "=".
    std::optional<std::pair<QString, qsizetype>> keyOf(size_t i) const
    {
        // A comment line is no key line, nor is one without "=" or with only blanks before it. The
        // first "=" divides, so "Key=a=b" has the key Key and the value a=b. Headers are not ruled
        // out here; callers keep to the lines inside a section range, which hold none.
        const QByteArray& t = lines[i].text;
        const qsizetype start = firstNonBlank(t);
        if (start >= t.size() || t[start] == ';')
            return std::nullopt;
        const qsizetype eq = t.indexOf('=');
        if (eq < 0)
            return std::nullopt;
        const QString key = decode(t.left(eq)).trimmed();
        if (key.isEmpty())
            return std::nullopt;
        return std::make_pair(key, eq);
    }

    // [first, end) of the first section of that name; first is the header.
    std::optional<std::pair<size_t, size_t>> section(const QString& name) const
    {
        // Names compare without outer blanks and without case, and a later section of the same
        // name is not reached. The next header of any name ends the range: with the lines [A],
        // k=1, [a], k=2 a lookup of "a" gives [0, 2).
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto h = headerName(i);
            if (!h || h->compare(name.trimmed(), Qt::CaseInsensitive) != 0)
                continue;
            size_t end = i + 1;
            while (end < lines.size() && !headerName(end))
                ++end;
            return std::make_pair(i, end);
        }
        return std::nullopt;
    }

    // Outer blanks go first, then one pair of equal quotes, so blanks inside the quotes stay. The
    // size check keeps a lone quote from counting as both ends of a pair.
    QString valueAt(size_t i, qsizetype eq) const
    {
        QString v = decode(lines[i].text.mid(eq + 1)).trimmed();
        if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        return v;
    }

    // The first match wins. A blank k finds nothing, as keyOf() never gives an empty key, and
    // neither does one that starts with ";", as keyOf() passes over comment lines. write() handles
    // both itself.
    std::optional<size_t> key(const std::pair<size_t, size_t>& range, const QString& k) const
    {
        for (size_t i = range.first + 1; i < range.second; ++i) {
            const auto kv = keyOf(i);
            if (kv && kv->first.compare(k.trimmed(), Qt::CaseInsensitive) == 0)
                return i;
        }
        return std::nullopt;
    }

    QString read(const QString& s, const QString& k) const
    {
        const auto range = section(s);
        if (!range)
            return u"<default>"_s;
        const auto line = key(*range, k);
        return line ? valueAt(*line, keyOf(*line)->second) : u"<default>"_s;
    }

    QList<KeyValue> readSection(const QString& s) const
    {
        QList<KeyValue> out;
        const auto range = section(s);
        if (!range)
            return out;
        for (size_t i = range->first + 1; i < range->second; ++i) {
            const auto kv = keyOf(i);
            if (!kv)
                continue;
            // A repeated key is listed once, with the spelling and value of its first line: k=1
            // and K=2 give k with 1, as read() would.
            bool seen = false;
            for (const KeyValue& e : out)
                seen = seen || e.key.compare(kv->first, Qt::CaseInsensitive) == 0;
            if (!seen)
                out.append({kv->first, valueAt(i, kv->second)});
        }
        return out;
    }

    // False when the write is refused.
    bool write(const QString& s, const QString& k, const QString& v)
    {
        auto breaks = [](const QString& t) { return t.contains(u'\n') || t.contains(u'\r'); };
        // A blank key asks for the section alone, so the key rules are skipped, though a break in
        // the value still refuses the write. The refused texts would not read back as written: "]"
        // ends a name early, "=" splits a key early, a leading "[" turns a key line into a header.
        const bool noKey = k.trimmed().isEmpty();
        if (s.trimmed().isEmpty() || s.contains(u']') || breaks(s) || breaks(v) ||
            (!noKey && (breaks(k) || k.trimmed().startsWith(u'[') || k.contains(u'='))))
            return false;
        // toLatin1() cannot hold characters above 0xFF, so they are refused here, before anything
        // in the model has changed.
        if (latin1) {
            for (const QString& t : {s, k, v}) {
                for (QChar c : t) {
                    if (c.unicode() > 0xFF)
                        return false;
                }
            }
        }
        const auto range = section(s);
        const QByteArray keyLine = encode(k) + '=' + encode(v);
        if (!range) {
            // A new section goes to the end with the break of the last line. If that line has
            // none, it first gets the file's break, or the header would be joined to its text:
            // "k=1\r\n[A]" plus k=v in B becomes "k=1\r\n[A]\r\n[B]\r\nk=v\r\n".
            const QByteArray eol =
                !lines.empty() && !lines.back().brk.isEmpty() ? lines.back().brk : fileBreak();
            if (!lines.empty() && lines.back().brk.isEmpty())
                lines.back().brk = eol;
            lines.push_back({'[' + encode(s) + ']', eol});
            if (!noKey)
                lines.push_back({keyLine, eol});
            return true;
        }
        if (noKey)
            return true;
        if (const auto line = key(*range, k)) {
            Line& l = lines[*line];
            // Everything up to and including "=" stays, with the old key spelling and blanks, and
            // the rest is replaced: " K = 2 " written with 5 becomes " K =5". Later lines with the
            // same key are left alone.
            l.text = l.text.left(keyOf(*line)->second + 1) + encode(v);
            return true;
        }
        // A note (";..." key) written again takes the place of the first line that reads as it.
        if (k.trimmed().startsWith(u';')) {
            for (size_t i = range->first + 1; i < range->second; ++i) {
                // keyOf() refuses comment lines, so the key is cut out here directly. Without this
                // search each write of the same note would add another line.
                const qsizetype eq = lines[i].text.indexOf('=');
                if (eq > 0 && decode(lines[i].text.left(eq))
                                      .trimmed()
                                      .compare(k.trimmed(), Qt::CaseInsensitive) == 0) {
                    lines[i].text = lines[i].text.left(eq + 1) + encode(v);
                    return true;
                }
            }
        }
        // A new key goes behind the last line of the section that is not blank, comments included,
        // or behind the header if there is none. With the lines [A], k=1, a blank one and [B], x=2
        // lands between k=1 and the blank line.
        size_t after = range->first;
        for (size_t i = range->first + 1; i < range->second; ++i) {
            if (firstNonBlank(lines[i].text) < lines[i].text.size())
                after = i;
        }
        const QByteArray eol = lines[after].brk.isEmpty() ? fileBreak() : lines[after].brk;
        if (lines[after].brk.isEmpty())
            lines[after].brk = eol;
        lines.insert(lines.begin() + qsizetype(after) + 1, Line{keyLine, eol});
        return true;
    }

    // Takes the header and the lines up to the next header, blank ones too. A second section of
    // that name stays and is the one found from then on; a missing section changes nothing.
    void erase(const QString& s)
    {
        if (const auto range = section(s))
            lines.erase(lines.begin() + qsizetype(range->first),
                        lines.begin() + qsizetype(range->second));
    }
};

// Random pieces of INI files: headers, keys, comments, blanks, odd lines, NUL bytes, long
// lines, Latin-1 or UTF-8 text.
class Generator
{
public:
    // The seed alone fixes the sequence, so a failing seed can be run again. An added or dropped
    // draw changes what follows it.
    explicit Generator(quint32 seed) : m_random(seed) {}

    int below(int n) { return int(m_random.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

    QString sectionName()
    {
        // Several names differ in case or outer blanks alone and so meet the same section. New is
        // in no generated header, so the first accepted write to it has to add the section.
        static const char* const names[] = {"A", "a", " A ", "B", "Long Name", "C", "New", "b"};
        if (chance(10))
            return u"\u00C9t\u00E9"_s; // é in a name: Latin-1 and UTF-8 both hold it
        return QString::fromUtf8(names[below(8)]);
    }
    QString keyName()
    {
        static const char* const keys[] = {"k", "K", " k ", "x", "y", "Key", "", ";note", "z z"};
        if (chance(5))
            return u"bad=key"_s; // refused
        if (chance(3))
            return u"[B]"_s; // refused
        return QString::fromUtf8(keys[below(9)]);
    }
    QString value()
    {
        switch (below(8)) {
        case 0:
            return QString();
        case 1:
            return u"  spaced  "_s;
        case 2:
            return u"\"quoted\""_s;
        case 3:
            return u"a=b=c"_s;
        case 4:
            return QString(below(3000), u'v');
        case 5:
            return u"caf\u00E9"_s;
        case 6:
            return u"\u20AC"_s; // refused in a Latin-1 file
        default:
            return QString::number(below(1000));
        }
    }

    QByteArray file()
    {
        static const char* const lines[] = {
            "[A]", " [a] ",   "[B] ; note", "[C",      "[]",         "\t[Long Name]x",
            "k=1", " K = 2 ", "x=\"q\"",    "y='z'",   ";k=comment", "noequals",
            "=v",  "",        "  ",         "Key=a=b", "k=dup",      "z z=spaced"};
        const int breakMode = below(5); // LF, CRLF, CR, mixed, mixed
        // Decides the bytes of the accented line alone. If that line is not drawn, the file is
        // plain ASCII and counts as UTF-8 either way.
        const bool latin1 = chance(30);
        QByteArray out = chance(10) ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const int count = below(25);
        for (int i = 0; i < count; ++i) {
            QByteArray line;
            const int kind = below(20);
            if (kind == 0)
                line = QByteArray("n\0ul=\0", 6);
            else if (kind == 1)
                line = "long=" + QByteArray(below(5000), 'L');
            else if (kind == 2)
                line = latin1 ? QByteArray("caf\xE9=\xE9t\xE9") : QByteArray("caf\xC3\xA9=1");
            else
                line = lines[below(18)];
            out += line;
            if (i == count - 1 && chance(30))
                break; // no final line break
            // With mixed breaks, a "\r" followed by an empty line and its "\n" forms one "\r\n" in
            // the file. Model::parse() works on the finished bytes and so sees one break.
            const int b = breakMode < 3 ? breakMode : below(3);
            out += b == 0 ? "\n" : b == 1 ? "\r\n" : "\r";
        }
        return out;
    }

private:
    QRandomGenerator m_random;
};

QByteArray applied(const QByteArray& bytes, const IniDocument::Splice& s)
{
    return bytes.left(s.from) + s.insert + bytes.mid(s.to);
}

// A failed ASSERT leaves this function but not the test that called it, so the caller has to look
// at HasFatalFailure(). The names are drawn from the same generator as the changes.
void compareReads(const IniDocument& document, const Model& model, Generator& g)
{
    for (int i = 0; i < 4; ++i) {
        const QString s = g.sectionName(), k = g.keyName();
        // Twice: the second lookup in a section goes through its key index.
        for (int twice = 0; twice < 2; ++twice)
            ASSERT_EQ(document.readString(s, k, u"<default>"_s), model.read(s, k))
                << s.toStdString() << '/' << k.toStdString();
        ASSERT_EQ(document.readSection(s), model.readSection(s)) << s.toStdString();
    }
}

TEST(ProfileProperty, RandomChangesOfRandomFilesFollowTheModel)
{
    for (quint32 seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE(seed);
        Generator g(seed);
        QByteArray bytes = g.file();
        Model model = Model::parse(bytes);
        ASSERT_EQ(model.bytes(), bytes);
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(step);
            // A change can change the encoding: the last byte that was no UTF-8 may go.
            model = Model::parse(bytes);
            const IniDocument document{TextBuffer(bytes)};
            compareReads(document, model, g);
            if (HasFatalFailure())
                return;
            IniDocument::Splice splice;
            if (g.chance(20)) {
                const QString s = g.sectionName();
                ASSERT_TRUE(document.eraseSplice(s, splice).isOk());
                model.erase(s);
            } else {
                const QString s = g.sectionName(), k = g.keyName(), v = g.value();
                const bool accepted = document.writeSplice(s, k, v, splice).isOk();
                ASSERT_EQ(accepted, model.write(s, k, v))
                    << s.toStdString() << '/' << k.toStdString() << '/' << v.toStdString();
            }
            // The splice is applied after a refused write too, while the model is unchanged then,
            // so a refused write must leave a splice that changes nothing. The same holds for
            // erasing a section that is not there.
            bytes = applied(bytes, splice);
            ASSERT_EQ(bytes, model.bytes());
        }
    }
}

TEST(ProfileProperty, RealFilesFollowTheModelToo)
{
    TempDir dir;
    const QString path = dir.file(u"a.ini"_s);
    // One ProfileFile lives through all the steps of a seed, so its answers have to follow its own
    // earlier writes to the disk.
    for (quint32 seed = 5001; seed <= 5040; ++seed) {
        SCOPED_TRACE(seed);
        Generator g(seed);
        const QByteArray start = g.file();
        karven::test::writeBytes(path, start);
        Model model = Model::parse(start);
        ProfileFile file(path);
        for (int step = 0; step < 4; ++step) {
            model = Model::parse(model.bytes());
            const QString s = g.sectionName(), k = g.keyName(), v = g.value();
            const bool accepted = model.write(s, k, v);
            ASSERT_EQ(file.writeString(s, k, v).isOk(), accepted);
            ASSERT_EQ(readBytes(path), model.bytes());
            ASSERT_EQ(file.readSection(s), model.readSection(s));
        }
        const QString s = g.sectionName();
        ASSERT_TRUE(file.eraseSection(s).isOk());
        model = Model::parse(model.bytes());
        model.erase(s);
        ASSERT_EQ(readBytes(path), model.bytes());
    }
}

} // namespace
