/*
 * Reads the shipped help file as text and checks that its anchors, its links and the table of
 * context numbers agree. One pass collects the anchors with their offsets; a second checks each
 * link against them and picks out the links on the contents page. The table is then compared in
 * both directions: each number needs an anchor and a contents entry, and each numbered anchor
 * needs a row in the table.
 */
#include "support/testing.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <gtest/gtest.h>

using karven::test::readBytes;

namespace {

// The windows open the help file at KARVENE.HLP#ctx<number>; each number needs its topic.
struct HelpContext
{
    // Becomes the anchor name through contextAnchor(), so 1006 stands for ctx1006.
    int number;
    const char* what;
};

// A number added here needs a topic in the help file and a link on its contents page; a number
// removed here needs its topic removed too, or the last loop fails.
constexpr HelpContext Contexts[] = {
    {1006, "master log file field of the preferences"},
    {1007, "main window: lists, header, tool bar, value field"},
    {1018, "log viewer"},
    {1019, "custom command name field of the preferences"},
    {1020, "system information"},
    {1021, "string search window"},
    {1023, "calendar"},
    {1026, "log comment prompt"},
    {1030, "whole-file scan window"},
    {1032, "preferences dialog"},
    {1036, "search pattern chooser"},
    {1050, "file list of a multi-file search"},
    {1053, "parameter list panel"},
    {1056, "report text"},
    {1059, "multi-file string search window"},
    {1062, "single-file scan window"},
    {1101, "input dialog"},
};

QString contextAnchor(int number)
{
    return QStringLiteral("ctx%1").arg(number);
}

TEST(HelpFile, OpensAtEveryContextAndEveryLinkArrives)
{
    const QByteArray bytes = readBytes(QStringLiteral(KARVEN_FIXTURES "/../../help/KARVENE.HLP"));
    ASSERT_FALSE(bytes.isEmpty());
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works only when its result is turned into a QString, so the type is spelled out
    // here; with auto, hasError() below would be asked before anything was decoded.
    const QString html = utf8(bytes);
    ASSERT_FALSE(utf8.hasError()) << "the help file is not valid UTF-8";

    // Anchor name -> where it is defined, in file order; a name defined twice is a fault,
    // since the browser would jump to whichever it meets first.
    static const QRegularExpression anchorPattern(QStringLiteral(R"re(<a\s+name="([^"]*)")re"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QMap<QString, qsizetype> anchors;
    for (const QRegularExpressionMatch& m : anchorPattern.globalMatch(html)) {
        const QString name = m.captured(1);
        EXPECT_FALSE(anchors.contains(name)) << "anchor defined twice: " << name.toStdString();
        anchors.insert(name, m.capturedStart());
    }
    // Without this anchor, value() below would give 0 and the contents page would seem to start at
    // the top of the file.
    ASSERT_TRUE(anchors.contains(QStringLiteral("contents")));

    static const QRegularExpression linkPattern(QStringLiteral(R"re(href="#([^"]*)")re"),
                                                QRegularExpression::CaseInsensitiveOption);
    // The contents page runs from its anchor to the next anchor.
    const qsizetype contentsStart = anchors.value(QStringLiteral("contents"));
    // Starts at the end of the text in case no anchor follows the contents. The map is ordered by
    // name, not by offset, so the loop looks at all offsets: with contents at 100 and others at
    // 900 and 400, the end moves to 900 and then to 400.
    qsizetype contentsEnd = html.size();
    for (qsizetype at : anchors) {
        if (at > contentsStart && at < contentsEnd)
            contentsEnd = at;
    }
    QStringList contentsLinks;
    for (const QRegularExpressionMatch& m : linkPattern.globalMatch(html)) {
        const QString target = m.captured(1);
        EXPECT_TRUE(anchors.contains(target))
            << "link to a missing anchor: #" << target.toStdString();
        // Links elsewhere must reach an anchor too, but they don't make a topic count as listed.
        if (m.capturedStart() > contentsStart && m.capturedStart() < contentsEnd)
            contentsLinks.append(target);
    }

    for (const HelpContext& c : Contexts) {
        const QString anchor = contextAnchor(c.number);
        EXPECT_TRUE(anchors.contains(anchor))
            << "no topic " << anchor.toStdString() << " for the " << c.what;
        EXPECT_TRUE(contentsLinks.contains(anchor))
            << "the contents do not list " << anchor.toStdString() << " (" << c.what << ")";
    }

    // A context topic that no window opens is stale or carries a mistyped number.
    static const QRegularExpression contextName(QStringLiteral(R"(^ctx(\d+)$)"));
    for (auto it = anchors.cbegin(); it != anchors.cend(); ++it) {
        // Names of another form, such as contents, are skipped; ctx1006 yields 1006, which must be
        // in the table.
        const QRegularExpressionMatch m = contextName.match(it.key());
        if (!m.hasMatch())
            continue;
        const int number = m.captured(1).toInt();
        const bool known =
            std::any_of(std::begin(Contexts), std::end(Contexts),
                        [number](const HelpContext& c) { return c.number == number; });
        EXPECT_TRUE(known) << "topic " << it.key().toStdString() << " has no help context";
    }
}

} // namespace
