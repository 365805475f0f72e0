// karven-ini speaks the session's language on stderr, in --help and in its reports, and prints
// the same values, lines and documents in every language.

#include "karveniniprocess.h"

#include <gtest/gtest.h>

using karven::test::karvenIni;
using karven::test::ProgramRun;
using karven::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// A session's language variables; the suite's own (LC_ALL, LANG) are replaced, an empty one
// counting as unset. The machine need not have these locales.
QStringList session(const QString& lcAll, const QString& lang, const QString& language = {})
{
    return {u"LC_ALL="_s + lcAll, u"LC_MESSAGES="_s, u"LANG="_s + lang, u"LANGUAGE="_s + language};
}

const QStringList English = session(u"en_US.UTF-8"_s, u"en_US.UTF-8"_s);
const QStringList German = session({}, u"de_DE.UTF-8"_s);

TEST(KarvenIniLanguages, HelpAndMessagesFollowTheSession)
{
    TempDir dir;
    const struct
    {
        const char* what;
        QStringList environment;
        bool german;
    } cases[] = {
        {"LANG=de_DE.UTF-8", German, true},
        {"LANGUAGE=de in an English session", session({}, u"en_US.UTF-8"_s, u"de"_s), true},
        {"LANGUAGE lists a language without a catalog first",
         session({}, u"en_US.UTF-8"_s, u"fr:de"_s), true},
        {"LC_ALL over LANG", session(u"en_US.UTF-8"_s, u"de_DE.UTF-8"_s), false},
        {"LC_ALL=C ignores LANGUAGE", session(u"C"_s, u"de_DE.UTF-8"_s, u"de"_s), false},
        {"English", English, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun help = karvenIni(dir, {u"--help"_s}, {}, c.environment);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.startsWith("Aufruf: karven-ini [OPTION]... SUBCOMMAND"), c.german);
        EXPECT_EQ(help.out.contains("Unterbefehle:\n  get [-e] [--json] [--] FILE SECTION KEY"),
                  c.german)
            << "the synopsis is the same in every language";
        const ProgramRun wrong = karvenIni(dir, {u"frobnicate"_s}, {}, c.environment);
        EXPECT_EQ(wrong.status, 2);
        EXPECT_EQ(wrong.err, c.german ? QByteArray("karven-ini: unbekannter Unterbefehl "
                                                   "'frobnicate'\nVersuchen Sie 'karven-ini "
                                                   "--help'.\n")
                                      : QByteArray("karven-ini: unknown subcommand 'frobnicate'\n"
                                                   "Try 'karven-ini --help'.\n"));
    }
}

// What scripts read does not change with the language: values, lines, JSON documents and
// diffs, and the exit statuses; only the reports and the messages do.
TEST(KarvenIniLanguages, OutputForScriptsIsTheSameInEveryLanguage)
{
    TempDir dir;
    const QString file =
        dir.write(u"app.ini"_s, "[Colors]\r\nBorder = \"12\"\r\nText=0\r\n[Empty]\r\n");
    const QList<QStringList> calls = {
        {u"get"_s, file, u"Colors"_s, u"Border"_s},
        {u"get"_s, u"--json"_s, file, u"Colors"_s, u"Missing"_s},
        {u"get"_s, u"-e"_s, file, u"Nowhere"_s, u"Border"_s},
        {u"section"_s, u"--json"_s, file, u"Colors"_s},
        {u"sections"_s, u"--json"_s, file},
        {u"set"_s, u"-n"_s, u"--diff"_s, u"--json"_s, file, u"Colors"_s, u"Text"_s, u"1"_s},
        {u"find"_s, u"--json"_s, u"border"_s, file},
        {u"log"_s, file},
    };
    for (const QStringList& args : calls) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProgramRun english = karvenIni(dir, args, {}, English);
        const ProgramRun german = karvenIni(dir, args, {}, German);
        EXPECT_EQ(german.status, english.status);
        EXPECT_EQ(german.out, english.out);
        EXPECT_EQ(german.err, QByteArray());
        EXPECT_EQ(english.err, QByteArray());
    }
    EXPECT_EQ(karvenIni(dir, {u"get"_s, file, u"Colors"_s, u"Border"_s}, {}, German).out, "12\n");

    // The check report is the editor's, in the session's language like the editor's.
    const ProgramRun check = karvenIni(dir, {u"check"_s, file}, {}, German);
    EXPECT_EQ(check.status, 0);
    EXPECT_TRUE(check.out.startsWith("Information zur aktiven Datei\n")) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains("Zusammenfassung:\n"));
}

} // namespace
