#include "filecommands.h"

#include "commands/documentlines.h"
#include "core/apppaths.h"
#include "core/fileio.h"
#include "core/sectionscan.h"
#include "core/textbuffer.h"

#include <QFile>
#include <QFileInfo>

namespace karven {

FileCommands::FileCommands(MainState& state, MessagePrompts& messages, FilePrompts& files,
                           BusyCursor& busy, Progress& progress, const AppPaths& paths,
                           BrowseCommands& browse, LaunchCommands& launch)
    : m_state(state), m_messages(messages), m_files(files), m_busy(busy), m_progress(progress),
      m_paths(paths), m_browse(browse), m_launch(launch)
{
}

QString FileCommands::captionOf(const QString& path) const
{
    return tr("%1  -  Active File -> %2").arg(m_paths.programFileName().toUpper(), path);
}

void FileCommands::setFileCommandsEnabled(bool enabled)
{
    m_state.view.fileCommandsEnabled = enabled;
    if (enabled)
        m_state.view.checkFixEnabled = true;
}

void FileCommands::openActiveFile()
{
    MessagePrompts& prompts = m_messages;
    const quint64 load = ++m_loads;
    const QString path = m_state.document.activeFilePath;
    // What the status line said belonged to the file shown before.
    m_state.view.statusText.clear();
    m_browse.clearView();
    // Names from the file shown before must not be written into this one.
    m_state.document.currentSection.clear();
    m_state.document.currentParameter.clear();
    m_state.document.shown.reset();
    // A FIFO or a device is refused with what it is (opening one could wait or never end), a
    // path that lost bytes to decoding as naming another file.
    if (Status s = checkFileKind(path); !s) {
        prompts.showError(tr("Unable to read %1: %2").arg(shownArgument(path), s.message()));
        return;
    }
    {
        const BusyScope busy(m_busy);
        if (!QFileInfo(path).isFile())
            return;
    }
    const bool ini = hasIniExtension(path);
    if (!ini && prompts.show(Message{tr("%1 not INI file process using \n%2?")
                                         .arg(path, m_state.settings.editor.customProgram),
                                     Icon::Information, Buttons::YesNo}) == Answer::Yes)
        m_launch.runOnLoadedFile(path);

    setFileCommandsEnabled(true);
    m_state.view.caption = captionOf(path);

    // The one read and parse of this state of the file: the scan, the lists and every
    // command use it until the file changes on disk.
    std::shared_ptr<const IniDocument> document;
    if (Status read = m_state.document.parsed.get(path, document); !read) {
        prompts.showError(read.message());
        return;
    }
    // A binary file opened by mistake, or one a crash left NUL bytes in: said at once. Its
    // other bytes stay as they are; a change that would log a NUL is refused.
    if (document->buffer().holdsNulBytes())
        prompts.show(Message{tr("%1\n\nholds NUL bytes, which no INI file holds.\n\nA change of "
                                "a line that holds one is refused: the change log cannot hold it.")
                                 .arg(path),
                             Icon::Warning, Buttons::Ok});
    if (m_state.settings.options.backups && !offerBackup(document->buffer().data()))
        return;

    BusyScope busy(m_busy);
    const TextBuffer& contents = document->buffer();
    auto sections = std::make_shared<SectionLines>(document);
    ScanCounts counts;
    {
        // Counted in bytes, as the lines are not counted before the walk; a step at a line's
        // end, once at least StepBytes were read since the last.
        const qsizetype size = contents.text().size();
        const LoadScope loading(m_loading);
        ProgressRun run(m_progress, size);
        qsizetype stepped = contents.firstLineStart();
        LineWalker walker(contents, contents.firstLineStart());
        for (TextBuffer::Line line; walker.next(line);) {
            sections->addLine(line, counts);
            const qsizetype start = line.end();
            if (start - stepped < StepBytes && start < size)
                continue;
            stepped = start;
            const bool goOn = run.step(start);
            if (m_loads != load) // overtaken by a load or Reset run between the steps
                return;
            if (!goOn) {
                busy.end();
                closeDocument();
                return;
            }
        }
    }
    m_state.document.scanCounts = counts;
    const bool noSections = sections->count() == 0;
    m_browse.showSections(std::move(sections));
    m_state.document.shown = document;
    m_browse.refreshSectionHint();

    if (noSections && ini) {
        busy.end();
        prompts.beep();
        prompts.show(Message{tr("Bad INI File!\n\nNo Sections Found!\n\nEdit and fix using text "
                                "editor!"),
                             Icon::Warning, Buttons::Ok});
    }
    m_browse.selectFirstSectionAfterLoad();
    busy.end();
    // The file may have changed while it was scanned.
    followFileOnDisk();
}

void FileCommands::followFileOnDisk()
{
    if (m_loading)
        return; // the load shows the file, and looks again when it ends
    m_browse.followFileOnDisk();
}

bool FileCommands::offerBackup(const QByteArray& contents)
{
    FileDialogRequest request;
    request.title = tr("Make backup copy");
    request.filter = tr("Backup files *.BAK|*.BAK");
    request.fileName = replaceExtension(m_state.document.activeFilePath, QStringLiteral("bak"));
    request.folder = QFileInfo(request.fileName).absolutePath();
    const std::optional<QString> target = m_files.saveFileName(request);
    if (!target)
        return true; // no copy; loading goes on
    // The copy holds the file's bytes exactly, and is never readable by more people than
    // the file. It takes the name: a link planted there is replaced, never written through.
    WriteOptions copy;
    copy.mode = permissionBits(m_state.document.activeFilePath);
    copy.replaceName = true;
    if (Status copied = writeFileAtomically(*target, contents, copy); !copied) {
        m_messages.showError(copied.message());
        return false;
    }
    m_busy.setBusy(false);
    m_messages.showMessage(tr("Backup file created!"));
    return true;
}

void FileCommands::chooseAndOpen()
{
    FileDialogRequest request;
    request.title = tr("Initialization Files");
    request.filter = tr("Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("ini");
    request.folder = openingFolder(m_state.document.activeFilePath);
    request.confirmCreate = true;
    const std::optional<QString> chosen = m_files.openFileName(request);
    if (!chosen)
        return;
    openChosen(QFileInfo(*chosen).absoluteFilePath());
}

void FileCommands::openDropped(const QString& path)
{
    // Only a file: a folder or a device dropped is refused with what it is.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (Status s = checkFileKind(absolute); !s) {
        m_messages.showError(tr("Unable to open %1: %2").arg(shownArgument(absolute), s.message()));
        return;
    }
    if (!QFileInfo(absolute).isFile()) {
        m_messages.showError(tr("Unable to open %1: No such file or directory").arg(absolute));
        return;
    }
    openChosen(absolute);
}

void FileCommands::openChosen(const QString& path)
{
    // Before a missing file is made: a name that lost bytes to decoding names another file.
    if (Status s = checkFileKind(path); !s) {
        m_messages.showError(tr("Unable to open %1: %2").arg(shownArgument(path), s.message()));
        return;
    }
    if (!QFileInfo::exists(path)) {
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly)) {
            m_messages.showError(created.errorString());
            return;
        }
    }
    if (!hasIniExtension(path)) {
        // The lists keep showing the file loaded before, so it stays the active file:
        // the editing commands must not write into a file that is not shown.
        if (m_messages.show(Message{tr("%1 not INI file process with program\n%2?")
                                        .arg(path, m_state.settings.editor.customProgram),
                                    Icon::Information, Buttons::YesNo}) == Answer::Yes)
            m_launch.runOnChosenFile(path);
    } else {
        m_state.document.activeFilePath = path;
        openActiveFile();
    }
    addRecentFile(path);
}

void FileCommands::openRecent(int entry)
{
    const QString path = m_state.settings.recentFiles.entry(entry);
    if (path.isEmpty())
        return;
    m_state.document.activeFilePath = path;
    openActiveFile();
    addRecentFile(path);
}

void FileCommands::closeDocument()
{
    ++m_loads; // a load still running stops at its next step
    m_state.document.activeFilePath.clear();
    m_state.document.parsed.clear();
    m_state.document.shown.reset();
    m_state.view.caption = captionOf(QString());
    m_browse.clearView();
    m_state.view.fileCommandsEnabled = false;
}

void FileCommands::reset()
{
    closeDocument();
    m_state.view.report.clear();
    m_state.view.reportVisible = false;
}

} // namespace karven
