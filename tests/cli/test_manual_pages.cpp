/*
 * Formats the manual pages with the system's man program, which has to be installed, and holds
 * them against karven-ini's own tables. One test wants no warning from three pages. The other
 * takes the text of each karven-ini page and looks up the heads and options that subcommandHelp()
 * and globalOptions() give, so a new option without an entry in a page fails here.
 */
#include "cli/karvenini.h"
#include "karveniniprocess.h"
#include "support/testing.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

using karven::test::ProgramRun;
using namespace Qt::Literals::StringLiterals;

namespace {

// The pages are read from the source tree, by a path compiled in, and not from those installed on
// the system.
QString page(const char* name)
{
    return QStringLiteral(KARVEN_SOURCE_DIR "/man/") + QString::fromLatin1(name);
}

// The environment is fixed so that the caller's locale, line width and pager do not change the
// text; cat as the pager keeps man from waiting for a key.
ProgramRun man(const QStringList& args, int width)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    env.insert(u"MANROFFSEQ"_s, QString());
    env.insert(u"MANWIDTH"_s, QString::number(width));
    env.insert(u"MANPAGER"_s, u"cat"_s);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(u"man"_s, args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

TEST(ManualPages, FormatWithoutWarnings)
{
    for (const char* name : {"karven.1", "karven-ini.1", "de/karven-ini.1"}) {
        SCOPED_TRACE(name);
        const ProgramRun r = man(
            {u"--warnings"_s, u"-E"_s, u"UTF-8"_s, u"-l"_s, u"-Tutf8"_s, u"-Z"_s, page(name)}, 80);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, QByteArray());
        // Without this, a run that formatted nothing and kept quiet would pass.
        EXPECT_FALSE(r.out.isEmpty());
    }
}

// karven-ini's page, in every language, has an item for each subcommand and option of the
// table that parses the arguments, headed as --help heads it, so the page cannot fall behind
// the program.
class KarvenIniPage : public ::testing::TestWithParam<const char*>
{
};

INSTANTIATE_TEST_SUITE_P(ManualPages, KarvenIniPage,
                         ::testing::Values("karven-ini.1", "de/karven-ini.1"),
                         [](const ::testing::TestParamInfo<const char*>& page) {
                             // A test name may hold only letters, digits and underscores, so the
                             // page's path cannot serve as one.
                             return std::string(page.param) == "karven-ini.1" ? "English"
                                                                              : "German";
                         });

TEST_P(KarvenIniPage, HasEverySubcommandAndOption)
{
    // Wide enough that no item's head is broken.
    const ProgramRun r = man({u"-E"_s, u"UTF-8"_s, u"-l"_s, page(GetParam())}, 200);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QStringList heads;
    for (const QString& line : QString::fromUtf8(r.out).split(u'\n'))
        heads.append(line.trimmed());
    const QList<karven::SubcommandHelp> table = karven::subcommandHelp();
    // The heads are taken out of this copy for every subcommand before the first option is looked
    // up; otherwise an option named only in a synopsis would count as explained.
    QString prose = heads.join(u'\n');
    for (const karven::SubcommandHelp& s : table) {
        SCOPED_TRACE(s.name.toStdString());
        const QString head = s.name + u' ' + s.synopsis;
        EXPECT_TRUE(heads.contains(head));
        prose.remove(head);
    }
    // Each subcommand's options are explained, not only named in its head.
    for (const karven::SubcommandHelp& s : table) {
        for (const karven::CommandLineOption& o : s.options) {
            // The option must stand alone: "-c" is not found inside "--check-invalid", as a hyphen
            // comes before it and a letter after.
            const QRegularExpression word(u"(?<![\\w-])"_s + QRegularExpression::escape(o.name) +
                                          u"(?![\\w-])"_s);
            EXPECT_TRUE(prose.contains(word))
                << s.name.toStdString() << ' ' << o.name.toStdString();
        }
    }
    for (const karven::CommandLineOption& o : karven::globalOptions()) {
        const QString head = (o.alias.isEmpty() ? o.name : o.alias + u", "_s + o.name) +
                             (o.value.isEmpty() ? QString() : u' ' + o.value);
        EXPECT_TRUE(heads.contains(head)) << head.toStdString();
    }
}

} // namespace
