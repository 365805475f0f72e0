#include "mailcommands.h"

#include <QFileInfo>
#include <QProcess>

namespace karven {

MailCommands::MailCommands(MainState& state, MessagePrompts& messages)
    : m_state(state), m_messages(messages)
{
}

void MailCommands::sendCurrentFile()
{
    const QString path = m_state.document.activeFilePath;
    // The tool button is on without a file: there is nothing to attach.
    if (path.isEmpty()) {
        failed(path);
        return;
    }
    // Not parented: the mail program may outlive this window, and a QProcess kills its child
    // when destroyed. It deletes itself once the program has ended.
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-email"));
    process->setArguments({QStringLiteral("--attach"), QFileInfo(path).absoluteFilePath()});
    // The child shares this process's terminal, so unread pipes can never stall it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    ++m_pending;
    QObject::connect(process, &QProcess::finished, &m_context,
                     [this, path](int exitCode, QProcess::ExitStatus status) {
                         --m_pending;
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed(path);
                     });
    QObject::connect(process, &QProcess::errorOccurred, &m_context,
                     [this, path](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         --m_pending;
                         failed(path);
                     });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             process->deleteLater();
                     });
    process->start();
}

void MailCommands::failed(const QString& path)
{
    m_messages.showMessage(tr("%1 NOT sent!").arg(path));
}

} // namespace karven
