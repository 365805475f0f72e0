/*
 * Drives a main window through a test harness and checks how it hands a file to a mail program and
 * how tool windows show their hints. The mail tests write a shell script, name it in the MAILER
 * environment variable, start sending from the menu or the button, and then read the script's log
 * or the recorded prompts. The hint test runs once per data row: it opens a tool window, sends a
 * status tip from one of its controls, and then clicks the hints box in the preferences. MAILER
 * belongs to the whole process, so both mail tests unset it at their end.
 */
#include "support/testing.h"
#include "windowharness.h"

#include <QCheckBox>
#include <QLabel>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

// The main window's entries that hand the active file to the mail program, and the tool
// windows' hints.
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
    void toolWindowsHintInTheStatusBarAndFollowTheHintsBox_data();
    void toolWindowsHintInTheStatusBarAndFollowTheHintsBox();
};

namespace {

// A mail program that appends the URI it is handed to "<its path>.sent" and ends with the
// status.
QString mailer(const WindowHarness& h, int status)
{
    const QString path =
        h.dir.write(u"mailer"_s, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.sent\"\nexit " +
                                     QByteArray::number(status) + "\n");
    // Adds the owner's execute bit to the permissions the file already has; without it the script
    // could not be started as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    qputenv("MAILER", QFile::encodeName(path));
    return path;
}

// Returns the logged URIs in the order the script ran, one per line, with percent-encoding undone
// so that they compare with plain paths.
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
    // No file is open, so the name in front of the message is empty and the text begins with the
    // blank.
    QCOMPARE(h.prompts.texts(), QStringList{u" NOT sent!"_s});
    // Drops this message, so that the count of 0 at the end covers only the two real sends.
    h.prompts.clear();
    const QString file = h.copyFixture(u"crlf.ini"_s);
    h.load(file);
    QVERIFY(h.window.actions().sendFile->isEnabled());
    QVERIFY(h.window.buttons().sendFile->isEnabled());
    h.window.actions().sendFile->trigger();
    h.window.buttons().sendFile->click();
    // The mail program runs beside the test; its log is complete only when no run is pending.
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
    h.prompts.clear();
    h.window.actions().sendFile->trigger();
    // Exit status 3 is known only after the script has ended, so the message is waited for.
    QVERIFY(QTest::qWaitFor([&] { return !h.prompts.texts().isEmpty(); }, 20000));
    QCOMPARE(h.prompts.texts(), QStringList{file + u" NOT sent!"_s});
    qunsetenv("MAILER");
}

void TestMainWindowTools::toolWindowsHintInTheStatusBarAndFollowTheHintsBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("status");
    QTest::newRow("calendar") << u"frmCal"_s << u"BitBtn1"_s << u"Close Calendar"_s
                              << u"Close Calendar"_s;
    QTest::newRow("preferences") << u"frmOptions"_s << u"Edit3"_s << u"Pick/Enter"_s
                                 << u"Select or type in name of executable"_s;
    QTest::newRow("system info")
        << u"frmSysInfo"_s << u"Edit1"_s << u"Free file handles"_s
        << u"Free file handles of the program: 1 - open files / their limit"_s;
}

void TestMainWindowTools::toolWindowsHintInTheStatusBarAndFollowTheHintsBox()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, balloon);
    QFETCH(QString, status);
    WindowHarness h;
    QVERIFY(h.show());
    const MainActions& a = h.window.actions();
    // A window name other than the first two falls through to the system information, so a row for
    // a new window needs a branch here.
    QAction* opens = window == u"frmCal"_s       ? a.calendar
                     : window == u"frmOptions"_s ? a.preferences
                                                 : a.systemInfo;
    opens->trigger();
    auto* tool = h.window.findChild<QWidget*>(window);
    QVERIFY(tool);
    test::grabIfAsked(tool, window);
    auto* hinted = tool->findChild<QWidget*>(control);
    QVERIFY(hinted);
    // Hints are off at first: the balloon is empty while the status text is already set.
    QCOMPARE(hinted->toolTip(), QString());
    QCOMPARE(hinted->statusTip(), status);

    // The long hint reaches the main window's status bar from a control of the tool window.
    QStatusTipEvent tip(hinted->statusTip());
    QCoreApplication::sendEvent(hinted, &tip);
    QCOMPARE(h.window.controls().statusText->text(), status);

    // The Show Hints box is in force at once, before OK.
    a.preferences->trigger();
    // In the "preferences" row a window of this name is already open, so the last one found is
    // taken.
    const QList<QWidget*> dialogs = h.window.findChildren<QWidget*>(u"frmOptions"_s);
    auto* showHints = dialogs.last()->findChild<QCheckBox*>(u"ShowHints1"_s);
    QVERIFY(showHints && !showHints->isChecked());
    showHints->click();
    QCOMPARE(hinted->toolTip(), balloon);
    QCOMPARE(hinted->statusTip(), status);
}

QTEST_MAIN(TestMainWindowTools)
#include "tst_mainwindowtools.moc"
