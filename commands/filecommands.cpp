/*
 * Makes a picked or recent path the active file and fills the lists from it. The file is read once
 * into a TextBuffer, whose bytes serve both the optional backup and the section scan, and the scan
 * goes to BrowseCommands for display. The view is cleared before the file is looked at, so a load
 * that stops early lists no sections. Both ways in finish by moving the path to the front of the
 * recent files.
 */
#include "filecommands.h"

#include "core/apppaths.h"
#include "core/fileio.h"
#include "core/sectionscan.h"
#include "core/textbuffer.h"

#include <QFile>
#include <QFileInfo>

namespace karven {

FileCommands::FileCommands(MainState& state, Services& services, BrowseCommands& browse,
                           LaunchCommands& launch)
    : m_state(state), m_services(services), m_browse(browse), m_launch(launch)
{
}

QString FileCommands::captionPrefix() const
{
    return m_services.paths.programFileName().toUpper() + QStringLiteral("  -  Active File -> ");
}

// Enabling also turns on checkFixEnabled, which stays on when the file commands are disabled
// later.
void FileCommands::setFileCommandsEnabled(bool enabled)
{
    m_state.fileCommandsEnabled = enabled;
    if (enabled)
        m_state.checkFixEnabled = true;
}

void FileCommands::openActiveFile()
{
    Prompts& prompts = m_services.prompts;
    const QString path = m_state.activeFilePath;
    m_browse.clearView();
    // Names from the file shown before must not be written into this one.
    m_state.currentSection.clear();
    m_state.currentParameter.clear();
    prompts.setBusy(true);
    // A missing path or a folder ends the load here without a message, before the caption and the
    // command flags change.
    if (!QFileInfo(path).isFile()) {
        prompts.setBusy(false);
        return;
    }
    prompts.setBusy(false);
    const bool ini = hasIniExtension(path);
    // A Yes hands the path to the other program, but loading goes on whatever the answer.
    if (!ini && prompts.show(Message{path + QStringLiteral(" not INI file process using \n") +
                                         m_state.editor.customProgram + u'?',
                                     Icon::Information, Buttons::YesNo}) == Answer::Yes)
        m_launch.openByPath(path);

    setFileCommandsEnabled(true);
    m_state.caption = captionPrefix() + path;

    TextBuffer contents;
    if (Status read = TextBuffer::load(path, contents); !read) {
        prompts.showError(read.message());
        return;
    }
    // False means a wanted copy could not be written; loading then stops before any section is
    // listed for editing.
    if (m_state.options.backups && !offerBackup(contents.data()))
        return;

    prompts.setBusy(true);
    const SectionScan scan = scanSections(contents);
    m_state.scanCounts = scan.counts;
    m_browse.showSections(scan);
    m_browse.refreshSectionHint();

    // Only a file with the INI extension gets this warning; another kind of file without sections
    // is shown empty.
    if (scan.sectionLines.isEmpty() && ini) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.show(Message{QStringLiteral("Bad INI File!\n\nNo Sections Found!\n\n"
                                            "Edit and fix using text editor!"),
                             Icon::Warning, Buttons::Ok});
    }
    m_browse.selectFirstSectionAfterLoad();
    prompts.setBusy(false);
}

// Suggests the same name beside the file: conf/app.ini gives conf/app.bak. Returns false only when
// the copy fails, so cancelling the dialog does not stop the load.
bool FileCommands::offerBackup(const QByteArray& contents)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Make backup copy");
    request.filter = QStringLiteral("Backup files *.BAK|*.BAK");
    request.fileName = replaceExtension(m_state.activeFilePath, QStringLiteral("bak"));
    request.folder = QFileInfo(request.fileName).absolutePath();
    request.folderMustExist = true;
    const std::optional<QString> target = m_services.prompts.saveFileName(request);
    if (!target)
        return true; // no copy; loading goes on
    // The copy holds the file's bytes exactly.
    if (Status copied = writeFileAtomically(*target, contents); !copied) {
        m_services.prompts.showError(copied.message());
        return false;
    }
    m_services.prompts.setBusy(false);
    m_services.prompts.showMessage(QStringLiteral("Backup file created!"));
    return true;
}

void FileCommands::openItemClick()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Initialization Files");
    request.filter = QStringLiteral("Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("ini");
    request.folder = m_services.paths.settingsFolder;
    request.confirmCreate = true;
    const std::optional<QString> chosen = m_services.prompts.openFileName(request);
    if (!chosen)
        return;
    // Made absolute so that the active path and the recent entry do not depend on the working
    // directory.
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        // Opening for writing creates an empty file. It is closed when this block ends, before the
        // load reads it.
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly)) {
            m_services.prompts.showError(created.errorString());
            return;
        }
    }
    if (!hasIniExtension(path)) {
        // The lists keep showing the file loaded before, so it stays the active file:
        // the editing commands must not write into a file that is not shown.
        if (m_services.prompts.show(
                Message{path + QStringLiteral(" not INI file process with program\n") +
                            m_state.editor.customProgram + u'?',
                        Icon::Information, Buttons::YesNo}) == Answer::Yes)
            m_launch.openCommand(path);
    } else {
        m_state.activeFilePath = path;
        openActiveFile();
    }
    // Reached for files of either kind and whatever the answer above, but not after a cancelled
    // dialog or a failed creation.
    mruUpdate(path);
}

void FileCommands::openRecent(int entry)
{
    // Copied out first, because mruUpdate changes the list this entry comes from. An unused entry
    // is empty and does nothing.
    const QString path = m_state.recentFiles.entry(entry);
    if (path.isEmpty())
        return;
    m_state.activeFilePath = path;
    openActiveFile();
    mruUpdate(path);
}

void FileCommands::reset()
{
    m_state.activeFilePath.clear();
    // With no file the caption ends right after the arrow.
    m_state.caption = captionPrefix();
    m_browse.clearView();
    m_state.fileCommandsEnabled = false;
    m_state.memo.clear();
    m_state.memoVisible = false;
}

} // namespace karven
