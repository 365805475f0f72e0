// karven-ini as `cmake --install` lays it out: bin/karven-ini, its printing helper in
// libexec/karven/ (the build puts both in one folder, which the other tests run).

#include "cli/karveniniprocess.h"
#include "support/pdfcheck.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::ProgramRun;
using karven::test::runProgram;
using karven::test::TempDir;

namespace {

// No printer whatever the machine has: the printing system cannot be reached.
const QStringList NoPrinters{u"CUPS_SERVER=/nonexistent/cups.sock"_s};

// Copies, not links: the programs find their folder from /proc/self/exe, which resolves links.
void copyProgram(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
}

TEST(KarvenIniInstalled, PrintsThroughTheHelperInLibexec)
{
    TempDir dir;
    const QString built = QFileInfo(QStringLiteral(KARVEN_INI_PROGRAM)).absolutePath();
    const QString program = dir.file(u"prefix/bin/karven-ini"_s);
    const QString helper = dir.file(u"prefix/libexec/karven/karven-ini-print"_s);
    copyProgram(QStringLiteral(KARVEN_INI_PROGRAM), program);
    copyProgram(built + u"/karven-ini-print"_s, helper);
    const QString ini = dir.write(u"a.ini"_s, "[Colors]\nBorder=12\n");
    const QString pdf = dir.file(u"out.pdf"_s);

    const ProgramRun printed =
        runProgram(program, dir, {u"print"_s, ini, u"--pdf"_s, pdf}, QString(), NoPrinters);
    EXPECT_EQ(printed.status, 0) << printed.err.toStdString();
    EXPECT_EQ(karven::test::pdfPages(pdf), 1);

    // Without it, the failed start names the place next to the program.
    ASSERT_TRUE(QFile::remove(helper));
    const ProgramRun missing =
        runProgram(program, dir, {u"print"_s, ini, u"--pdf"_s, pdf}, QString(), NoPrinters);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "karven-ini: cannot start " + dir.file(u"prefix/bin"_s).toUtf8() +
                               "/karven-ini-print: No such file or directory\n");
}

} // namespace
