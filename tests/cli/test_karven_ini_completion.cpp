#include "cli/karvenini.h"
#include "support/testing.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::TempDir;

namespace {

// Runs the committed completion as bash runs it on Tab, over "karven-ini WORDS...", the last
// word the one being completed, in the folder work/ of dir. line: the command line as typed,
// when bash broke its words at ":" or "=" (by default "WORDS...").
class Completion
{
public:
    Completion()
    {
        QDir(m_dir.path()).mkpath(u"work/d"_s);
        QDir(m_dir.path()).mkpath(u"config/karven"_s);
        QDir(m_dir.path()).mkpath(u"compat"_s);
        m_dir.write(u"work/a.ini"_s, "[A]\nx=1\n[Two Words]\n[Bee] ; commented\n");
        m_dir.write(u"work/b.log"_s, "");
        m_dir.write(u"work/d/q.ini"_s, "[It's \"q\" $x]\n");
        m_dir.write(u"work/d/c:d.ini"_s, "[host:80]\n");
        m_dir.write(u"config/karven/a.ini"_s, "[Settings]\n");
    }

    // COMPREPLY, sorted: the order in which bash shows the candidates is its own.
    QStringList operator()(const QStringList& words, QByteArray* err = nullptr,
                           const QString& line = {}) const
    {
        const QString script = uR"(
source /usr/share/bash-completion/bash_completion || exit 9
source "$COMPLETION" || exit 9
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMP_LINE="$*"
[ -z "$LINE" ] || COMP_LINE="$1 $LINE"
COMP_POINT=${#COMP_LINE}
_karven_ini "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
)"_s;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"COMPLETION"_s, QStringLiteral(KARVEN_SOURCE_DIR "/completion/karven-ini"));
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        env.insert(u"LINE"_s, line);
        env.insert(u"HOME"_s, m_dir.path());
        env.insert(u"XDG_CONFIG_HOME"_s, m_dir.file(u"config"_s));
        // Nothing of the machine's or the user's own completions.
        env.insert(u"BASH_COMPLETION_USER_FILE"_s, u"/dev/null"_s);
        env.insert(u"BASH_COMPLETION_COMPAT_DIR"_s, m_dir.file(u"compat"_s));
        QProcess bash;
        bash.setProcessEnvironment(env);
        bash.setWorkingDirectory(m_dir.file(u"work"_s));
        bash.start(u"bash"_s, QStringList{u"--norc"_s, u"--noprofile"_s, u"-c"_s, script, u"bash"_s,
                                          QStringLiteral(KARVEN_INI_PROGRAM)} +
                                  words);
        bash.waitForFinished(30000);
        EXPECT_EQ(bash.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(bash.exitCode(), 0);
        const QByteArray errors = bash.readAllStandardError();
        if (err)
            *err = errors;
        QStringList reply = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n');
        reply.removeAll(QString());
        reply.sort();
        return reply;
    }

private:
    TempDir m_dir;
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList optionNames(const QList<karven::CommandLineOption>& options)
{
    QStringList names;
    for (const karven::CommandLineOption& o : options)
        names.append(o.name);
    return names;
}

TEST(KarvenIniCompletion, CompletesWhatEachWordStandsFor)
{
    const Completion complete;
    const QStringList files = {u"a.ini"_s, u"b.log"_s, u"d"_s};
    const QStringList sections = {u"A"_s, u"Bee"_s, u"Two\\ Words"_s};
    const struct
    {
        QStringList words;
        QStringList reply;
    } cases[] = {
        {{u"se"_s}, {u"section"_s, u"sections"_s, u"set"_s}},
        {{u"--log"_s, u""_s}, files},
        {{u"--comment"_s, u""_s}, {}},
        // An option's value is no subcommand.
        {{u"--log"_s, u"x.log"_s, u"--comment"_s, u"get"_s, u"un"_s}, {u"undo"_s}},
        {{u"sections"_s, u""_s}, files},
        {{u"find"_s, u""_s}, {u"-i"_s, u"-l"_s, u"--json"_s}},
        // Options after the subcommand's name, before its operands.
        {{u"set"_s, u"--log"_s, u""_s}, files},
        {{u"set"_s, u"--comment"_s, u"x"_s, u"-n"_s, u"./a.ini"_s, u"T"_s}, {u"Two\\ Words"_s}},
        {{u"merge"_s, u"./a.ini"_s, u"b"_s}, {u"b.log"_s}},
        {{u"get"_s, u"--"_s, u"-"_s}, {}},
        {{u"find"_s, u"-i"_s, u"x"_s, u""_s}, files},
        {{u"find"_s, u"x"_s, u"a.ini"_s, u"b"_s}, {u"b.log"_s}},
        {{u"listing"_s, u"--to"_s, u""_s}, files},
        {{u"listing"_s, u"./a.ini"_s, u"A"_s, u""_s}, {u"--to"_s}},
        {{u"print"_s, u"a.ini"_s, u"--pdf"_s, u""_s}, files},
        // Section names from the file, quoted for the shell; nothing for a key or value.
        {{u"get"_s, u"./a.ini"_s, u""_s}, sections},
        {{u"--no-log"_s, u"erase"_s, u"./a.ini"_s, u"T"_s}, {u"Two\\ Words"_s}},
        {{u"listing"_s, u"--to"_s, u"out"_s, u"./a.ini"_s, u"B"_s}, {u"Bee"_s}},
        // A name begun with a quote: readline closes that quote, so what goes inside it.
        {{u"get"_s, u"./a.ini"_s, u"\"T"_s}, {u"Two Words"_s}},
        {{u"get"_s, u"./a.ini"_s, u"'T"_s}, {u"Two Words"_s}},
        {{u"get"_s, u"d/q.ini"_s, u"I"_s}, {u"It\\'s\\ \\\"q\\\"\\ \\$x"_s}},
        {{u"get"_s, u"d/q.ini"_s, u"\"I"_s}, {u"It's \\\"q\\\" \\$x"_s}},
        {{u"get"_s, u"d/q.ini"_s, u"'I"_s}, {u"It'\\''s \"q\" $x"_s}},
        {{u"get"_s, u"./a.ini"_s, u"A"_s, u""_s}, {}},
        {{u"set"_s, u"./missing.ini"_s, u""_s}, {}},
        // A bare name is a file of the current folder, as karven-ini reads it.
        {{u"section"_s, u"a.ini"_s, u""_s}, sections},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        QByteArray err;
        EXPECT_EQ(complete(c.words, &err), sorted(c.reply));
        EXPECT_EQ(err, QByteArray());
    }
}

// Bash breaks words at ":" and "=": a PATTERN or FILE holding them still counts as one word,
// and the replies hold only what follows the last break, the part bash replaces.
TEST(KarvenIniCompletion, WordsHoldingColonsOrEqualSigns)
{
    const Completion complete;
    const struct
    {
        QString line;
        QStringList words;
        QStringList reply;
    } cases[] = {
        {u"scan x=1 b"_s, {u"scan"_s, u"x"_s, u"="_s, u"1"_s, u"b"_s}, {u"b.log"_s}},
        {u"get d/c:"_s, {u"get"_s, u"d/c"_s, u":"_s}, {u"d.ini"_s}},
        {u"get d/c:d.ini h"_s, {u"get"_s, u"d/c"_s, u":"_s, u"d.ini"_s, u"h"_s}, {u"host:80"_s}},
        {u"get d/c:d.ini host:"_s,
         {u"get"_s, u"d/c"_s, u":"_s, u"d.ini"_s, u"host"_s, u":"_s},
         {u"80"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QByteArray err;
        EXPECT_EQ(complete(c.words, &err, c.line), sorted(c.reply));
        EXPECT_EQ(err, QByteArray());
    }
}

// The subcommands and options offered are those of the table that parses the arguments.
TEST(KarvenIniCompletion, OffersTheSubcommandsAndOptionsKarvenIniTakes)
{
    const Completion complete;
    const QList<karven::SubcommandHelp> table = karven::subcommandHelp();
    QStringList names;
    for (const karven::SubcommandHelp& s : table)
        names.append(s.name);
    const QStringList global = optionNames(karven::globalOptions());
    EXPECT_EQ(complete({u""_s}), sorted(names + global));
    EXPECT_EQ(complete({u"-"_s}), sorted(global));
    for (const karven::SubcommandHelp& s : table) {
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_EQ(complete({s.name, u"-"_s}), sorted(optionNames(s.options) + s.shared));
    }
}

} // namespace
