#include "support/testing.h"
#include "windowharness.h"

#include <QToolButton>
#include <QUrl>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

// The main window's entries that hand the active file to the mail program.
class TestMainWindowTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void mailFromTheMenuAndTheButton();
    void mailThatFailsSaysSo();
};

namespace {

// A mail program that appends the URI it is handed to "<its path>.sent" and ends with the
// status.
QString mailer(const WindowHarness& h, int status)
{
    // $0 is the script's own path, so the record lands beside it, where sent() looks; >> keeps a
    // line for each run.
    const QString path =
        h.dir.write(u"mailer"_s, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.sent\"\nexit " +
                                     QByteArray::number(status) + "\n");
    // Without the execute bit the script could not be started as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    qputenv("MAILER", QFile::encodeName(path));
    return path;
}

// Gives one entry per run, percent-decoded so that it compares with a plain path.
QStringList sent(const QString& mailer)
{
    const QString text = QString::fromUtf8(test::readBytes(mailer + u".sent"_s)).trimmed();
    QStringList uris;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        uris.append(QUrl::fromPercentEncoding(line.toUtf8()));
    return uris;
}

} // namespace

void TestMainWindowTools::mailFromTheMenuAndTheButton()
{
    WindowHarness h;
    const QString program = mailer(h, 0);
    QVERIFY(!h.window.actions().sendFile->isEnabled());
    // The button is on before a file is open: it says that nothing was sent.
    h.window.buttons().sendFile->click();
    QCOMPARE(h.prompts.texts(), QStringList{u" NOT sent!"_s});
    h.prompts.clear();
    const QString file = h.copyFixture(u"crlf.ini"_s);
    h.load(file);
    QVERIFY(h.window.actions().sendFile->isEnabled());
    QVERIFY(h.window.buttons().sendFile->isEnabled());
    h.window.actions().sendFile->trigger();
    h.window.buttons().sendFile->click();
    // The mail programs run on after the clicks; the record is complete only once none is pending.
    QVERIFY(QTest::qWaitFor([&] { return h.commands.mail.pending() == 0; }, 20000));
    const QString uri = u"mailto:?attach="_s + QFileInfo(file).canonicalFilePath();
    QCOMPARE(sent(program), (QStringList{uri, uri}));
    QCOMPARE(h.prompts.events().size(), 0);
    qunsetenv("MAILER");
}

void TestMainWindowTools::mailThatFailsSaysSo()
{
    WindowHarness h;
    mailer(h, 3);
    const QString file = h.copyFixture(u"crlf.ini"_s);
    h.load(file);
    // Drops whatever loading prompted, so the wait below ends only on a prompt that came after the
    // trigger.
    h.prompts.clear();
    h.window.actions().sendFile->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !h.prompts.texts().isEmpty(); }, 20000));
    QCOMPARE(h.prompts.texts(), QStringList{file + u" NOT sent!"_s});
    qunsetenv("MAILER");
}

QTEST_MAIN(TestMainWindowTools)
#include "tst_sdimaintools.moc"
