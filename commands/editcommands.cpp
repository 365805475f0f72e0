/*
 * Changes the active INI file on request and brings the lists back in line with it. An edit asks
 * the user first, then hands entry builders to the change log, and writes through ProfileFile only
 * if the log accepted them; addParameter alone writes first and logs after. The target of a write
 * comes from the shared state (current section, current parameter, pending value), which
 * BrowseCommands fills as rows are selected. Once the file is written, BrowseCommands merges or
 * rescans the lists, and the code here puts the selection back. The two sorts use the same refresh
 * steps without writing.
 */
#include "editcommands.h"

#include "core/changelog.h"
#include "core/clock.h"
#include "core/profilefile.h"
#include "core/sectionscan.h"
#include "core/toggle.h"

#include <algorithm>

namespace karven {

EditCommands::EditCommands(MainState& state, MessagePrompts& messages, InputPrompts& input,
                           BusyCursor& busy, AppException& errors, const AppPaths& paths,
                           const Clock& clock, BrowseCommands& browse, ChangeLogWriter& log)
    : m_state(state), m_messages(messages), m_input(input), m_busy(busy), m_errors(errors),
      m_paths(paths), m_clock(clock), m_browse(browse), m_log(log)
{
}

QString EditCommands::storedItem(const QString& section, const QString& key) const
{
    // Read from the file at the moment of the call, so the log gets the stored value and not what
    // the value field shows. For key Color stored as red the result is "Color=red".
    const ProfileFile file(m_state.document.activeFilePath);
    return key + u'=' + file.readString(section, key, QString());
}

// Only reports; the caller decides what follows. post returns after it, while addSection and
// removeSection go on to rebuild the lists from whatever the file then holds.
void EditCommands::reportWriteFailure(const Status& status)
{
    m_busy.setBusy(false);
    m_errors.handleFailure(status.message());
}

void EditCommands::post()
{
    const QString question = QStringLiteral("Post Changes to Section:[") +
                             m_state.document.currentSection + QStringLiteral("]  Param: (") +
                             m_state.document.currentParameter + QStringLiteral(") New Value = <") +
                             m_state.view.pendingValue + QStringLiteral(">?");
    // Each way out of post clears listMouseDown. parameterDragged selects rows while that flag is
    // set, so a flag left over from the click would let a later mouse move change the selection.
    if (!m_messages.ask(question, Icon::Question, Placement::MainTopLeft)) {
        m_state.view.listMouseDown = false;
        return;
    }
    // The prior value logged is the one of the key that is written, read from the file,
    // whichever line the list has selected.
    QList<ChangeLogWriter::EntryBuilder> entries;
    if (!m_state.document.currentParameter.isEmpty() &&
        !m_state.document.activeFilePath.isEmpty()) {
        const QString item =
            storedItem(m_state.document.currentSection, m_state.document.currentParameter);
        // The item is captured by copy because the local is gone when this block ends, and the
        // builder runs only later, inside append, which supplies the stamp.
        entries.append([this, item](const QString& stamp) {
            return priorValueLine(stamp, m_state.document.activeFilePath,
                                  m_state.document.currentSection, item);
        });
    }
    // The log comes before the write: when it cannot be written, the file keeps its old value, so
    // no posted value lacks its record.
    if (!m_log.append(entries)) {
        m_state.view.listMouseDown = false;
        return;
    }
    ProfileFile file(m_state.document.activeFilePath);
    if (Status written =
            file.writeString(m_state.document.currentSection, m_state.document.currentParameter,
                             m_state.view.pendingValue);
        !written) {
        reportWriteFailure(written);
        m_state.view.listMouseDown = false;
        return;
    }
    m_browse.mergeSectionIntoList(m_state.document.currentSection);
    if (!m_state.view.parameters.isEmpty())
        m_state.view.parameters.setCurrent(0);
    // Empties the pending value together with the field, so the value just posted does not linger
    // as the next one to post.
    m_browse.setValueText(QString());
    m_state.view.listMouseDown = false;
}

// Expects the caller to have set savedSectionIndex and taken the line before its rescan, since
// rescanSections empties both lists. If no usable row is found, the lists stay as they are.
void EditCommands::reselectSavedSection(const QString& savedLine)
{
    ListState& sections = m_state.view.sections;
    if (sections.isEmpty())
        return;
    // The remembered section is found again by its line, so a section that sorts before it
    // cannot take its place; its old position serves when the line is gone.
    int row = int(sections.lines().indexOf(savedLine));
    if (row < 0)
        row = sections.count() == 1 ? 0 : m_state.view.savedSectionIndex;
    // The saved index belongs to the list before the change and may lie outside the new one.
    if (row < 0 || row >= sections.count())
        return;
    m_browse.readSectionIntoList(sectionNameOfLine(sections.line(row)));
    sections.setCurrent(row);
    if (!m_state.view.parameters.isEmpty())
        m_state.view.parameters.setCurrent(0);
    m_browse.refreshSectionHint();
}

void EditCommands::addSection()
{
    if (m_state.document.activeFilePath.isEmpty())
        return;
    // Index and line are both taken before the prompt, because the rescan below clears the list
    // they come from.
    m_state.view.savedSectionIndex = m_state.view.sections.current();
    const QString savedLine = m_state.view.sections.currentLine();
    const InputReply reply =
        m_input.input(InputRequest{QStringLiteral("Add a New Section ?"), true});
    const QString& name = reply.name;
    // A blank name would make no section a reader could find.
    if (!name.trimmed().isEmpty()) {
        if (m_messages.ask(QStringLiteral("Add Section: [") + name + QStringLiteral("]?"),
                           Icon::Question, Placement::DialogAnchor)) {
            // A failed log ends the command here, before the file is written and before the lists
            // are touched.
            if (!m_log.append(
                    QList<ChangeLogWriter::EntryBuilder>{[this, name](const QString& stamp) {
                        return sectionAddedLine(stamp, m_state.document.activeFilePath, name);
                    }}))
                return;
            const QString created = m_paths.programFile.toUpper() + QStringLiteral(" on ") +
                                    shortDateText(m_clock.now());
            ProfileFile file(m_state.document.activeFilePath);
            // The section comes into being through its first key. For the name Net that key is
            // ";Section Net Created by ", with the program and date as its value; the leading
            // semicolon makes the line a comment in INI files.
            if (Status written = file.writeString(
                    name, QStringLiteral(";Section ") + name + QStringLiteral(" Created by "),
                    created);
                !written)
                reportWriteFailure(written);
        }
        // Runs after a refused question or a failed write as well. It empties both lists, which
        // makes the reselection below necessary.
        m_browse.rescanSections();
        m_busy.setBusy(false);
    }
    reselectSavedSection(savedLine);
}

void EditCommands::removeSection()
{
    if (m_state.document.activeFilePath.isEmpty() || !m_state.view.sections.hasCurrent())
        return;
    m_state.view.savedSectionIndex = m_state.view.sections.current();
    m_state.document.currentSection = sectionNameOfLine(m_state.view.sections.currentLine());
    // This is a reference into the state, not a copy: selectSection further down assigns the next
    // section to it, so it names the removed section only until then.
    const QString& section = m_state.document.currentSection;
    if (!m_messages.ask(QStringLiteral("Remove entire Section:[") + section + QStringLiteral("]?"),
                        Icon::Question, Placement::DialogAnchor))
        return;

    // Every key with its value goes into the log, read from the file as it stands, in the
    // order the parameter list shows them.
    QStringList items =
        sectionValueLines(ProfileFile(m_state.document.activeFilePath).readSection(section));
    // The stable sort leaves entries that compare equal in file order.
    if (m_state.view.parameters.isSorted())
        std::stable_sort(items.begin(), items.end(), listLessThan);
    // Without this one empty item the loop below would build no entry, and removing a section
    // without values would go unrecorded.
    if (items.isEmpty())
        items.append(QString()); // the empty-section form
    QList<ChangeLogWriter::EntryBuilder> entries;
    for (const QString& item : std::as_const(items)) {
        // Capturing section by copy takes the text behind the reference, so each builder keeps the
        // removed section's name.
        entries.append([this, section, item](const QString& stamp) {
            return sectionRemovedLine(stamp, m_state.document.activeFilePath, section, item);
        });
    }
    if (!m_log.append(entries))
        return;

    ProfileFile file(m_state.document.activeFilePath);
    if (Status erased = file.eraseSection(section); !erased)
        reportWriteFailure(erased);

    m_busy.setBusy(true);
    // clearView is needed besides the rescan because rescanSections leaves the header alone, and
    // the header still names the removed section.
    m_browse.clearView();
    m_browse.rescanSections();
    if (!m_state.view.sections.isEmpty()) {
        m_browse.refreshSectionHint();
        // A row must be current before selectSection runs; without one it beeps and reports that
        // nothing is selected.
        m_state.view.sections.setCurrent(0);
        m_browse.selectSection();
        m_state.view.savedSectionIndex = 0;
    } else {
        m_busy.setBusy(false);
        m_messages.show(Message{QStringLiteral("File is empty !\n\nAdd Items or Delete it !"),
                                Icon::Information, Buttons::Ok});
    }
    m_busy.setBusy(false);
}

void EditCommands::addParameter()
{
    if (m_state.document.activeFilePath.isEmpty())
        return;
    m_state.view.savedSectionIndex = m_state.view.sections.current();
    const QString savedLine = m_state.view.sections.currentLine();
    const InputReply reply =
        m_input.input(InputRequest{QStringLiteral("Add a New Parameter to [") +
                                       m_state.document.currentSection + QStringLiteral("] ?"),
                                   false});
    // A blank name would write nothing a reader could find.
    if (reply.name.trimmed().isEmpty())
        return;
    const QString& name = reply.name;
    if (m_messages.ask(QStringLiteral("Add Parameter {") + name + QStringLiteral("} = <") +
                           reply.value + QStringLiteral("> ?"),
                       Icon::Question, Placement::DialogAnchor)) {
        // Entries are split at their first '='. A name "a=b" with value "c" would be listed as
        // "a=b=c" and come back as key "a" with value "b=c". A '=' in the value does no harm.
        if (name.contains(u'=')) {
            m_messages.showMessage(QStringLiteral("Error in parameter value found '=' !"));
        } else {
            // The placeholder also keeps an empty reply apart from a removal: deleteParameter
            // removes a key by writing a null string.
            const QString value =
                reply.value.isEmpty() ? QStringLiteral("<insert your variable here>") : reply.value;
            // The stamp is taken before the write; the file changes first, the log follows.
            const QString stamp = m_log.stamp();
            ProfileFile file(m_state.document.activeFilePath);
            if (Status written = file.writeString(m_state.document.currentSection, name, value);
                !written)
                reportWriteFailure(written);
            else
                (void)m_log.append(
                    QStringList{paramAddedLine(stamp, m_state.document.activeFilePath,
                                               m_state.document.currentSection, name, value)});
        }
    }
    // Reached after a refusal or a rejected name too, so the lists are rebuilt in those cases as
    // well.
    m_browse.rescanSections();
    reselectSavedSection(savedLine);
    m_busy.setBusy(false);
}

void EditCommands::deleteParameter()
{
    // Both rows are noted first, since merging the section may replace what the two lists hold and
    // with it their selection.
    const int sectionRow = m_state.view.sections.current();
    const int parameterRow = m_state.view.parameters.current();
    const QString question = QStringLiteral("Delete Parameter [") +
                             m_state.document.currentParameter + u'=' + m_state.view.valueText +
                             QStringLiteral("]?");
    if (m_messages.ask(question, Icon::Question, Placement::DialogAnchor) &&
        !m_state.document.activeFilePath.isEmpty()) {
        // The key that is written is the one logged, with the value the file holds.
        QList<ChangeLogWriter::EntryBuilder> entries;
        if (!m_state.document.currentParameter.isEmpty()) {
            const QString item =
                storedItem(m_state.document.currentSection, m_state.document.currentParameter);
            entries.append([this, item](const QString& stamp) {
                return paramRemovedLine(stamp, m_state.document.activeFilePath,
                                        m_state.document.currentSection, item);
            });
        }
        if (m_log.append(entries)) {
            ProfileFile file(m_state.document.activeFilePath);
            // The null string as value is the request to remove the key.
            if (Status written = file.writeString(m_state.document.currentSection,
                                                  m_state.document.currentParameter, QString());
                !written) {
                reportWriteFailure(written);
            } else {
                m_browse.mergeSectionIntoList(m_state.document.currentSection);
                m_browse.setValueText(QString());
            }
        }
    }
    m_busy.setBusy(false);
    m_state.view.sections.setCurrent(sectionRow);
    // Deleting the last of five rows (row 4) leaves four, so row 3 is selected; deleting from the
    // middle keeps the row number, which now holds the following key. An empty list gives -1, no
    // selection.
    m_state.view.parameters.setCurrent(qMin(parameterRow, m_state.view.parameters.count() - 1));
}

void EditCommands::toggleValue()
{
    // A value without an opposite yields nothing, and then nothing is asked or posted.
    if (const std::optional<QString> toggled = toggledValue(m_state.view.pendingValue)) {
        // The value field keeps its text; only the value to post changes.
        m_state.view.pendingValue = *toggled;
        post();
    }
    m_state.view.listMouseDown = false;
}

void EditCommands::sortSections()
{
    m_busy.setBusy(true);
    // The order is flipped before the rescan, which then refills the list. The earlier selection
    // is not kept: the first section in the new order becomes current.
    m_state.view.sections.setSorted(!m_state.view.sections.isSorted());
    m_state.view.header.clear();
    m_browse.rescanSections();
    m_browse.refreshSectionHint();
    if (!m_state.view.sections.isEmpty()) {
        m_state.view.sections.setCurrent(0);
        m_browse.selectSection();
    }
    m_state.view.listMouseDown = false;
    // selectSection has already refreshed this hint when there are sections; for an empty list
    // this call is the one that does it.
    m_browse.refreshParameterHint();
    m_busy.setBusy(false);
}

void EditCommands::sortParameters()
{
    m_state.view.parameters.setSorted(!m_state.view.parameters.isSorted());
    m_state.view.header.clear();
    // Rereading the section fills the list in the new order, selects its first parameter and
    // rebuilds the header cleared above. The check avoids the "Nothing selected!" message.
    if (m_state.view.sections.hasCurrent())
        m_browse.selectSection();
    m_state.view.listMouseDown = false;
    m_browse.refreshParameterHint();
}

} // namespace karven
