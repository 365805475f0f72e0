/*
 * Runs karven-ini scan on small files in a temporary folder and compares its exit status and
 * output with texts written out in full. A scan prints the matches section by section, then the
 * result of the line check if --check-invalid asks for it, and last the counts of matches and
 * totals. Matching ignores case unless -c is given, and the statistics then show the pattern as
 * typed instead of in capitals. Status 1 stands for a file that cannot be scanned, 2 for a wrong
 * command line.
 */
#include "karveniniprocess.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::karvenIni;
using karven::test::TempDir;

namespace {

// Written unsorted: the editor lists the sections sorted unless its settings say otherwise.
const QByteArray Colours = "[Desktop]\n"
                           "Pattern=Red Dots\n"
                           "; the colours\n"
                           "[Colors]\n"
                           "Window=white\n"
                           "Background=red\n"
                           "Unset=\n";

// The program's output is compared as bytes, so the expected text, with the file's path filled in,
// is turned into UTF-8 first.
QByteArray lines(const QString& text)
{
    return text.toUtf8();
}

TEST(KarvenIniScan, PrintsTheMemoThenTheWarningThenTheStatistics)
{
    TempDir dir;
    const QString file = dir.write(u"colours.ini"_s, Colours);
    const auto run = karvenIni(dir, {u"scan"_s, u"--check-invalid"_s, u"red"_s, file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QByteArray());
    // The file has 7 lines: 2 headers, 3 parameters with a value, 1 comment, and "Unset=", which
    // is left over as the 1 line not processed. That is why the total is 3 parameters and not 4.
    // One arg() call fills both places marked %1.
    EXPECT_EQ(run.out, lines(u"[Colors] Background=red\n"
                             "[Desktop] Pattern=Red Dots\n"
                             "%1\n\nContains 1 lines \nthat are commented out by ';'\n\n"
                             "An additional 1 lines\nare blank or not processed by KARVEN!\n\n"
                             "Please check and repair this file with\n"
                             "KARVEN or a text editor as necessary!\n"
                             "%1 String Match Statistics are:\n\n"
                             "0 Sections containing <RED> of a Total 2\n"
                             "2 Parameters containing <RED> of a Total 3\n"_s.arg(file)));
}

TEST(KarvenIniScan, CaseSensitiveAndWithoutTheLineCheck)
{
    TempDir dir;
    const QString file = dir.write(u"colours.ini"_s, Colours);
    const auto run = karvenIni(dir, {u"scan"_s, u"-c"_s, u"Red"_s, file});
    EXPECT_EQ(run.status, 0);
    // With -c only "Red Dots" matches; "Background=red", found by the test before, drops out, and
    // the count goes from 2 to 1.
    EXPECT_EQ(run.out, lines(u"[Desktop] Pattern=Red Dots\n"
                             "%1 String Match Statistics are:\n\n"
                             "0 Sections containing <Red> of a Total 2\n"
                             "1 Parameters containing <Red> of a Total 3\n"_s.arg(file)));
    // The negative case of the line check: a repeated section lists its keys twice.
    const QString twice = dir.write(u"twice.ini"_s, "[A]\nk=1\nm=3\n[A]\nl=2\n");
    // "--" ends the options, so that -x is taken as the pattern. The total of 4 is twice the two
    // keys under the first [A]. With the 2 headers that makes 6 against the file's 5 lines, so the
    // remainder is -1 and the general warning is printed instead of counts.
    const auto check = karvenIni(dir, {u"scan"_s, u"--check-invalid"_s, u"--"_s, u"-x"_s, twice});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, lines(u"%1\n\nmay contain formatting errors, please check it\n"
                               "using a standard text editor!\n"
                               "%1 String Match Statistics are:\n\n"
                               "0 Sections containing <-X> of a Total 2\n"
                               "0 Parameters containing <-X> of a Total 4\n"_s.arg(twice)));
}

TEST(KarvenIniScan, WalksTheListsInTheOrderTheSettingsGive)
{
    TempDir dir;
    const QString file = dir.write(u"colours.ini"_s, Colours);
    // The pattern e is in the name Desktop and in each of the three parameters, so nothing is
    // filtered out and the output shows the whole order. A matching section name gets a line of
    // its own before its parameters.
    const QStringList args{u"scan"_s, u"e"_s, file};
    // Sorted sections, parameters in file order: as designed.
    EXPECT_EQ(karvenIni(dir, args).out,
              lines(u"[Colors] Window=white\n[Colors] Background=red\n[Desktop]\n"
                    "[Desktop] Pattern=Red Dots\n"
                    "%1 String Match Statistics are:\n\n"
                    "1 Sections containing <E> of a Total 2\n"
                    "3 Parameters containing <E> of a Total 3\n"_s.arg(file)));
    // The run takes its settings from this folder below the test's own. With both switches turned
    // round, [Desktop] comes first as in the file, and Background goes before Window although the
    // file has them the other way.
    QDir().mkpath(dir.file(u"config/karven"_s));
    dir.write(u"config/karven/KARVEN.INI"_s, "[Session]\nSortSection=False\nSortParam=True\n");
    const QByteArray out = karvenIni(dir, args).out;
    EXPECT_TRUE(out.startsWith("[Desktop]\n[Desktop] Pattern=Red Dots\n"
                               "[Colors] Background=red\n[Colors] Window=white\n"))
        << out.toStdString();
}

TEST(KarvenIniScan, RefusesWhatItCannotScan)
{
    TempDir dir;
    const QString missing = dir.file(u"missing.ini"_s);
    const auto gone = karvenIni(dir, {u"scan"_s, u"x"_s, missing});
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.out, QByteArray());
    EXPECT_EQ(gone.err, lines(u"karven-ini: "_s + missing + u": No such file or directory\n"_s));
    const auto folder = karvenIni(dir, {u"scan"_s, u"x"_s, dir.path()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, lines(u"karven-ini: "_s + dir.path() + u": Is a directory\n"_s));

    const QString expected = u" (expected PATTERN FILE)"_s;
    // These name the missing file too, yet expect status 2: the command line is judged before the
    // file is looked for. The option -q is unknown altogether, while -i is known but refused for
    // scan, hence the two messages.
    const struct
    {
        QStringList args;
        QString message;
    } bad[] = {
        {{u"scan"_s, u"x"_s}, u"scan: too few arguments"_s + expected},
        {{u"scan"_s, u"-q"_s, u"x"_s, missing}, u"scan: unknown option '-q'"_s},
        {{u"scan"_s, u"-i"_s, u"x"_s, missing}, u"scan: option '-i' does not go with scan"_s},
        {{u"scan"_s, u"x"_s, missing, missing}, u"scan: too many arguments"_s + expected},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const auto run = karvenIni(dir, c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, karven::test::usageError(c.message));
    }
}

} // namespace
