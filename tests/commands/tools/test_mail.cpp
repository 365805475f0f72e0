/*
 * Tests sending the open file by mail through xdg-email, with a recording script standing in for
 * the mail program by way of the MAILER variable. A send runs as a separate process and stays
 * pending until the event loop sees it end, so the tests let events run before they look at the
 * results. A successful send shows no box; a failed one shows the file's path with NOT sent!.
 */
#include "commandsfixture.h"

#include <QDeadlineTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;

namespace {

// Sets an environment variable for the test's time, and puts the old value back.
class ScopedEnv
{
public:
    // The old value is taken in the initialisers, before the body overwrites it. Only the pointer
    // to the name is kept, so the name must outlive the object, as a string literal does.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // qgetenv returns an empty array both for an unset and for an empty variable. The flag
        // tells them apart, so an unset one is removed again and not left empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly undoing a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

class Mail : public CommandsTest
{
protected:
    Mail()
    {
        start();
        // The blanks in the name show whether the path reaches the mail program as one argument.
        path = dir.write(u"my settings.ini"_s, "[A]\nk=v\n");
        open(path);
        // Drops what starting and opening may have recorded, so the tests see the prompts of the
        // send alone.
        prompts.clear();
    }
    // Lets events run until every send has ended.
    [[nodiscard]] bool waitForSends()
    {
        // Bounds the wait at 20 seconds, so a mail program that hangs gives a false result and not
        // a test that never ends.
        QDeadlineTimer deadline(20000);
        while (c().mail.pending() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // The box follows the process's end in the same handler.
        QCoreApplication::processEvents();
        return c().mail.pending() == 0;
    }
    // A mail program that records what it was handed and ends with the status.
    QString mailer(int status)
    {
        // The recording is kept under this script's own name, so after a failing send it is found
        // at mailer-1 and not at the wrapper.
        const QString recorder = writeRecorder(dir, u"mailer-%1"_s.arg(status));
        if (status == 0)
            return recorder;
        // The wrapper hands on its arguments unchanged through "$@", then ends with the wanted
        // status whatever the recorder returned.
        const QString failing = dir.write(u"failing-mailer"_s,
                                          "#!/bin/sh\n\"" + recorder.toUtf8() + "\" \"$@\"\nexit " +
                                              QByteArray::number(status) + "\n");
        // Without the execute bit the script could not be started, and the test would see a
        // different failure.
        QFile::setPermissions(failing, QFile::permissions(failing) | QFile::ExeOwner);
        return failing;
    }

    QString path;
};

TEST_F(Mail, HandsTheFileByItsFullPathToTheMailProgram)
{
    const QString program = mailer(0);
    ScopedEnv env("MAILER", QFile::encodeName(program));
    c().mail.sendCurrentFile();
    ASSERT_TRUE(waitForSends());
    const QStringList got = recorded(program);
    // Stops the test here if the count is wrong, because got[1] is read next.
    ASSERT_EQ(got.size(), 2) << got.join(u'|').toStdString();
    // Blanks and all, one argument: the mailto URI of the file as it is on disk.
    EXPECT_EQ(QUrl::fromPercentEncoding(got[1].toUtf8()),
              u"mailto:?attach="_s + QFileInfo(path).canonicalFilePath());
    EXPECT_TRUE(prompts.events().isEmpty());
}

TEST_F(Mail, AFailureOfTheMailProgramSaysNotSent)
{
    const QString program = mailer(1);
    ScopedEnv env("MAILER", QFile::encodeName(program));
    c().mail.sendCurrentFile();
    ASSERT_TRUE(waitForSends());
    EXPECT_EQ(recorded(dir.file(u"mailer-1"_s)).size(), 2); // it was reached
    EXPECT_EQ(prompts.texts(), QStringList{path + u" NOT sent!"_s});
}

TEST_F(Mail, NoXdgEmailSaysNotSent)
{
    // Narrows PATH to one folder in the test directory, which puts the system's xdg-email out of
    // reach.
    ScopedEnv env("PATH", QFile::encodeName(dir.file(u"bin"_s)));
    c().mail.sendCurrentFile();
    ASSERT_TRUE(waitForSends());
    EXPECT_EQ(prompts.texts(), QStringList{path + u" NOT sent!"_s});
}

TEST_F(Mail, AFileGoneFromDiskSaysNotSent)
{
    const QString program = mailer(0);
    ScopedEnv env("MAILER", QFile::encodeName(program));
    // The file disappears after it was opened, so the state still holds its path and the message
    // can name it.
    ASSERT_TRUE(QFile::remove(path));
    c().mail.sendCurrentFile();
    ASSERT_TRUE(waitForSends());
    EXPECT_TRUE(recorded(program).isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList{path + u" NOT sent!"_s});
}

TEST_F(Mail, WithoutAnOpenFileNothingIsSent)
{
    const QString program = mailer(0);
    ScopedEnv env("MAILER", QFile::encodeName(program));
    // With no path the message is just the ending, with its leading blank. It must be there as
    // soon as the call returns, since nothing here waits for events.
    state().document.activeFilePath.clear();
    c().mail.sendCurrentFile();
    EXPECT_TRUE(recorded(program).isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList{u" NOT sent!"_s});
}

} // namespace
