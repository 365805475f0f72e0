#include "support/testing.h"

#include <QDir>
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

const QString HelpFolder = QStringLiteral(KARVEN_FIXTURES "/../../help");
const QString EnglishHelp = QStringLiteral("KARVENE.HLP");

// The English help and every translation of it (KARVEN_de.HLP, ...).
QStringList helpFiles()
{
    return QStringList{EnglishHelp} +
           QDir(HelpFolder).entryList({QStringLiteral("KARVEN_*.HLP")}, QDir::Files);
}

// The file's text; empty, with a failure, when it is missing or not UTF-8.
QString helpText(const QString& name)
{
    const QByteArray bytes = readBytes(HelpFolder + u'/' + name);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8(bytes);
    if (bytes.isEmpty() || utf8.hasError()) {
        ADD_FAILURE() << name.toStdString() << " is missing or not valid UTF-8";
        return QString();
    }
    return html;
}

const QRegularExpression& anchorPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"re(<a\s+name="([^"]*)")re"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& linkPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"re(href="#([^"]*)")re"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The tags of headings, paragraphs, lists, tables and rules: a translation keeps them all.
const QRegularExpression& blockPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(<(/?(?:h\d|p|ul|ol|li|table|tr|th|td|pre|hr))[\s>])re"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// What the pattern's first group captures, in file order.
QStringList capturesOf(const QRegularExpression& pattern, const QString& html)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(html))
        found.append(m.captured(1));
    return found;
}

void expectEveryContextAndLinkArrives(const QString& html)
{
    // Anchor name -> where it is defined, in file order; a name defined twice is a fault,
    // since the browser would jump to whichever it meets first.
    QMap<QString, qsizetype> anchors;
    for (const QRegularExpressionMatch& m : anchorPattern().globalMatch(html)) {
        const QString name = m.captured(1);
        EXPECT_FALSE(anchors.contains(name)) << "anchor defined twice: " << name.toStdString();
        anchors.insert(name, m.capturedStart());
    }
    ASSERT_TRUE(anchors.contains(QStringLiteral("contents")));

    // The contents page runs from its anchor to the next anchor.
    const qsizetype contentsStart = anchors.value(QStringLiteral("contents"));
    qsizetype contentsEnd = html.size();
    for (qsizetype at : anchors) {
        if (at > contentsStart && at < contentsEnd)
            contentsEnd = at;
    }
    QStringList contentsLinks;
    for (const QRegularExpressionMatch& m : linkPattern().globalMatch(html)) {
        const QString target = m.captured(1);
        EXPECT_TRUE(anchors.contains(target))
            << "link to a missing anchor: #" << target.toStdString();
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

TEST(HelpFile, OpensAtEveryContextAndEveryLinkArrives)
{
    const QStringList files = helpFiles();
    EXPECT_TRUE(files.contains(QStringLiteral("KARVEN_de.HLP")));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        expectEveryContextAndLinkArrives(helpText(name));
    }
}

TEST(HelpFile, EveryTranslationHasTheEnglishTopicsAndLinks)
{
    // Same anchors and links in the same order: every context opens the same topic, and every
    // page links where the English one does.
    const QString english = helpText(EnglishHelp);
    for (const QString& name : helpFiles()) {
        SCOPED_TRACE(name.toStdString());
        const QString translated = helpText(name);
        EXPECT_EQ(capturesOf(anchorPattern(), translated), capturesOf(anchorPattern(), english));
        EXPECT_EQ(capturesOf(linkPattern(), translated), capturesOf(linkPattern(), english));
        EXPECT_EQ(capturesOf(blockPattern(), translated), capturesOf(blockPattern(), english))
            << "a heading, paragraph, list item or table cell more or less than in English";
    }
}

} // namespace
