#include "execfile.h"

#include "fileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <utility>

namespace karven {

QString shellWord(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QStringList splitShellWords(const QString& text, bool* ok)
{
    enum class Quote
    {
        None,
        Single,
        Double,
    };
    QStringList words;
    QString word;
    bool inWord = false; // an empty quoted part still makes a word
    Quote quote = Quote::None;
    const qsizetype n = text.size();

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        switch (quote) {
        case Quote::Single:
            if (c == u'\'')
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::Double:
            if (c == u'"') {
                quote = Quote::None;
            } else if (c == u'\\' && i + 1 < n && QStringView(u"\"\\$`\n").contains(next)) {
                if (next != u'\n')
                    word += next;
                ++i;
            } else {
                word += c;
            }
            break;
        case Quote::None:
            if (c == u' ' || c == u'\t' || c == u'\n') {
                if (inWord)
                    words.append(std::exchange(word, QString()));
                inWord = false;
            } else if (c == u'\\' && i + 1 < n) {
                // Backslash + line break is a line continuation and makes no word of its own.
                if (next != u'\n') {
                    word += next;
                    inWord = true;
                }
                ++i;
            } else if (c == u'\'') {
                quote = Quote::Single;
                inWord = true;
            } else if (c == u'"') {
                quote = Quote::Double;
                inWord = true;
            } else {
                word += c; // a backslash at the very end stays, as in the shell
                inWord = true;
            }
            break;
        }
    }

    if (ok)
        *ok = quote == Quote::None;
    if (quote != Quote::None)
        return {};
    if (inWord)
        words.append(word);
    return words;
}

ExecFile::WindowStyle ExecFile::windowStyleFromText(const QString& editMode)
{
    const QString mode = editMode.toUpper();
    if (mode == u"MINIMIZED")
        return Minimize;
    if (mode == u"MAXIMIZED")
        return Maximize;
    if (mode == u"HIDDEN")
        return Hide;
    if (mode == u"MINNOACTIVATE")
        return MinNoActivate;
    if (mode == u"SHOWNOACTIVATE" || mode == u"SHOWINACTIVE")
        return ShowNoActivate;
    return Normal;
}

ExecFile::ExecFile() = default;

ExecFile::~ExecFile()
{
    letChildGo();
}

bool ExecFile::execute()
{
    if (m_running)
        return false;
    const QString folder = startFolder();
    QString program;
    QStringList arguments;
    if (!resolve(folder, program, arguments))
        return false;
    if (m_wait)
        return runAndWait(program, arguments, folder);
    qint64 pid = 0;
    return QProcess::startDetached(program, arguments, folder, &pid);
}

QString ExecFile::startFolder() const
{
    const QFileInfo folder(m_filePath);
    if (m_filePath.isEmpty() || !folder.isDir())
        return QDir::currentPath();
    return folder.absoluteFilePath();
}

bool ExecFile::resolve(const QString& startFolder, QString& program, QStringList& arguments) const
{
    // Bytes of the settings that are not UTF-8 would reach the system as other characters.
    if (m_fileName.isEmpty() || pathHasLostBytes(m_fileName) || pathHasLostBytes(m_filePath) ||
        !m_parameters.isValidUtf16())
        return false;
    const QString path = m_fileName.contains(u'/') ? QDir(startFolder).absoluteFilePath(m_fileName)
                                                   : QStandardPaths::findExecutable(m_fileName);
    if (path.isEmpty())
        return false;

    const QFileInfo target(path);
    if (target.isFile() && target.isExecutable()) {
        bool ok = false;
        arguments = splitShellWords(m_parameters, &ok);
        program = target.absoluteFilePath();
        return ok;
    }
    if (!target.exists())
        return false;
    // A document or a folder. The absolute path starts with "/", so it can never be taken
    // for an option.
    program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    arguments = QStringList{target.absoluteFilePath()};
    return !program.isEmpty();
}

bool ExecFile::runAndWait(const QString& program, const QStringList& arguments,
                          const QString& startFolder)
{
    letChildGo();
    m_process = std::make_unique<QProcess>();
    QProcess& process = *m_process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(startFolder);
    // Like a detached start: the child shares this process's terminal, so unread pipes can
    // never fill up and stall it.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);

    QEventLoop loop;
    bool failedToStart = false;
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failedToStart = true;
            loop.quit();
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Quitting exits every running loop anyway; this also covers a quit that is under way.
    if (const QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);

    m_running = true;
    process.start();
    // A start can fail before the loop runs, and a quit() then would be lost.
    if (!failedToStart && process.state() != QProcess::NotRunning)
        loop.exec();
    m_running = false;

    if (process.state() == QProcess::NotRunning)
        m_process.reset();
    return !failedToStart;
}

namespace {

// The QProcess objects let go of while their programs run. Never destroyed, so that those
// still here when this process ends are held, not leaked.
QSet<QProcess*>& processesLetGo()
{
    static auto* processes = new QSet<QProcess*>;
    return *processes;
}

} // namespace

// QProcess kills its child when destroyed; a program still running here must survive us, so
// its QProcess is handed over to delete itself once the program ends (or never, if this
// process ends first).
void ExecFile::letChildGo()
{
    if (!m_process)
        return;
    if (m_process->state() == QProcess::NotRunning) {
        m_process.reset();
        return;
    }
    QProcess* process = m_process.release();
    processesLetGo().insert(process);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QObject::destroyed, process,
                     [process] { processesLetGo().remove(process); });
}

} // namespace karven
