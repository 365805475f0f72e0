/*
 * Turns each request from the main window into a question, a check and one ChangeLogWriter::change
 * call, whose lambda fills in the log entries and then makes the edit. The lambdas read old values
 * from the edit's own document, not from the view, so the log tells what the write replaces.
 * Afterwards the lists are refreshed, by merging one section when a value is posted or a key
 * deleted, and by a full rescan when something is added or a section erased. MainState carries the
 * current names, the pending value and savedSectionIndex, the fallback row for finding a section
 * again. The sorts write nothing to the file.
 */
#include "editcommands.h"

#include "commands/changelog/reapply.h"
#include "core/changelog.h"
#include "core/clock.h"
#include "core/sectionscan.h"
#include "core/toggle.h"

#include <algorithm>

namespace karven {

EditCommands::EditCommands(MainState& state, MessagePrompts& messages, InputPrompts& input,
                           BusyCursor& busy, ErrorReporter& errors, const AppPaths& paths,
                           const Clock& clock, BrowseCommands& browse, ChangeLogWriter& log)
    : m_state(state), m_messages(messages), m_input(input), m_busy(busy), m_errors(errors),
      m_paths(paths), m_clock(clock), m_browse(browse), m_log(log)
{
}

// Ends the busy state before the error box opens. It does not end the calling command: addSection,
// addParameter and deleteParameter still go on to restore the lists and the selection.
void EditCommands::refuse(const Status& status)
{
    m_busy.setBusy(false);
    m_messages.showError(status.message());
}

void EditCommands::post()
{
    // Section, key and value are copied before the question, so what the user confirms is what
    // gets written, even if the view changes meanwhile.
    const QString section = m_state.document.currentSection;
    const QString key = m_state.document.currentParameter;
    const QString value = m_state.view.pendingValue;
    const QString& file = m_state.document.activeFilePath;
    // The three-string arg() fills all places in one pass, so a section named "%2" is shown as it
    // is and not replaced by the key.
    const QString question = tr("Post Changes to Section:[%1]  Param: (%2) New Value = <%3>?")
                                 .arg(section, key, displayValue(value));
    // Cleared before the question, so a declined post leaves the flag down too.
    m_state.view.listMouseDown = false;
    if (!m_messages.ask(question, Icon::Question, Placement::MainTopLeft))
        return;
    if (!file.isEmpty()) {
        if (Status checked = checkWrite(*m_browse.document(), section, key, value); !checked) {
            refuse(checked);
            return;
        }
    }
    // The prior value logged is the one of the key that is written, as the file holds it
    // when the change is made, whichever line the list has selected.
    const bool written = m_log.change(!key.isEmpty(), [&](ProfileEdit& edit, const QString& stamp,
                                                          QStringList& entries) {
        // A key Color holding Red is logged as "Color=Red"; if the file lacks the key, the empty
        // fallback gives "Color=". Without a key there is no prior value to log.
        if (!key.isEmpty())
            entries.append(
                priorValueLine(stamp, file, section,
                               key + u'=' + edit.document().readString(section, key, QString())));
        return edit.writeString(section, key, value);
    });
    if (!written)
        return;
    // The merge comes before the selection, as row 0 must be a row of the refreshed list.
    m_browse.mergeSectionIntoList(section);
    if (!m_state.view.parameters.isEmpty())
        m_state.view.parameters.setCurrent(0);
    m_browse.setValueText(QString());
    m_browse.followFileOnDisk();
}

// Callers set savedSectionIndex and take savedLine before they rescan. Say [Alpha] and [Gamma] are
// listed, with [Gamma] saved at row 1: adding [Beta] to a sorted list moves [Gamma] to row 2. The
// search by line gives 2, where the saved row would now show [Beta].
void EditCommands::reselectSavedSection(const QString& savedLine)
{
    ListState& sections = m_state.view.sections;
    if (sections.isEmpty())
        return;
    // The remembered section is found again by its line, so a section that sorts before it
    // cannot take its place; its old position serves when the line is gone.
    int row = sections.indexOf(savedLine);
    if (row < 0)
        row = sections.count() == 1 ? 0 : m_state.view.savedSectionIndex;
    // The saved row may lie outside the rebuilt list, for example when nothing was selected; then
    // no section is read and the selection is left alone.
    if (row < 0 || row >= sections.count())
        return;
    m_browse.readSectionIntoList(sectionNameOfLine(sections.line(row)));
    sections.setCurrent(row);
    if (!m_state.view.parameters.isEmpty())
        m_state.view.parameters.setCurrent(0);
    m_browse.refreshSectionHint();
}

// A blank name goes straight to the reselection. Any other name, even one declined or refused,
// passes through a rescan first, which is why the selected line is remembered before the prompt.
void EditCommands::addSection()
{
    const QString& file = m_state.document.activeFilePath;
    if (file.isEmpty())
        return;
    m_state.view.savedSectionIndex = m_state.view.sections.current();
    const QString savedLine = m_state.view.sections.currentLine();
    const InputReply reply = m_input.input(InputRequest{tr("Add a New Section ?"), true});
    // The name is kept as typed; trimming below only tests for blankness.
    const QString name = reply.name;
    // A blank name would make no section a reader could find.
    if (!name.trimmed().isEmpty()) {
        if (m_messages.ask(tr("Add Section: [%1]?").arg(name), Icon::Question,
                           Placement::DialogAnchor)) {
            // The note goes into the file: the same in every language.
            const QString noteKey =
                QStringLiteral(";Section ") + name + QStringLiteral(" Created by ");
            // The section comes into being by writing a note under its name. For a section Net the
            // key is ";Section Net Created by " and the value is the program file in upper case, "
            // on " and the date. The leading semicolon marks the line as a comment in INI terms.
            const QString created = m_paths.programFile.toUpper() + QStringLiteral(" on ") +
                                    shortDateText(m_clock.now());
            // A name holding "]" would write a header that reads as another section.
            if (Status checked = checkWrite(*m_browse.document(), name, QString(), created);
                !checked)
                refuse(checked);
            else
                (void)m_log.change(
                    true, [&](ProfileEdit& edit, const QString& stamp, QStringList& entries) {
                        entries.append(sectionAddedLine(stamp, file, name));
                        return edit.writeString(name, noteKey, created);
                    });
        }
        m_browse.rescanSections();
        m_busy.setBusy(false);
    }
    reselectSavedSection(savedLine);
}

void EditCommands::removeSection()
{
    const QString& file = m_state.document.activeFilePath;
    if (file.isEmpty() || !m_state.view.sections.hasCurrent())
        return;
    m_state.view.savedSectionIndex = m_state.view.sections.current();
    // Taken from the selected line, so the section erased is the one highlighted. The local copy
    // below keeps that name through the question and the erase.
    m_state.document.currentSection = sectionNameOfLine(m_state.view.sections.currentLine());
    const QString section = m_state.document.currentSection;
    // Checked before the question, so nobody is asked to confirm an erase that would be refused.
    if (Status checked = checkErase(*m_browse.document(), section); !checked) {
        refuse(checked);
        return;
    }
    if (!m_messages.ask(tr("Remove entire Section:[%1]?").arg(section), Icon::Question,
                        Placement::DialogAnchor))
        return;

    // Every key with its value goes into the log, as the file holds them when the section
    // is erased, in the order the parameter list shows them.
    const bool sorted = m_state.view.parameters.isSorted();
    const bool erased =
        m_log.change(true, [&](ProfileEdit& edit, const QString& stamp, QStringList& entries) {
            // The stable sort below keeps lines that compare equal, such as repeats of a key, in
            // file order.
            QStringList items = sectionValueLines(edit.document().readSection(section));
            if (sorted)
                std::stable_sort(items.begin(), items.end(), listLessThan);
            if (items.isEmpty())
                items.append(QString()); // the empty-section form
            // One entry per line: three lines give three entries. The empty item added above makes
            // the loop run once for an empty section, which would otherwise be erased without a
            // log entry.
            for (const QString& item : std::as_const(items))
                entries.append(sectionRemovedLine(stamp, file, section, item));
            // Must come after the entries are gathered, since the section's lines are gone from
            // the edit once it is erased.
            return edit.eraseSection(section);
        });
    if (!erased)
        return;

    BusyScope busy(m_busy);
    m_browse.clearView();
    m_browse.rescanSections();
    m_browse.refreshSectionHint();
    if (!m_state.view.sections.isEmpty()) {
        m_state.view.sections.setCurrent(0);
        m_browse.selectSection();
        // Matches the row just selected; the saved index still pointed at the erased section's
        // row.
        m_state.view.savedSectionIndex = 0;
    } else {
        // Ended by hand, as the scope would otherwise keep the busy cursor up while the message
        // box is open.
        busy.end();
        m_browse.refreshParameterHint();
        m_messages.show(Message{tr("File is empty !\n\nAdd Items or Delete it !"),
                                Icon::Information, Buttons::Ok});
    }
}

// A blank name returns at once with the lists untouched. After that, a declined question, a name
// with '=' or a refused check still reaches the rescan and reselection at the end.
void EditCommands::addParameter()
{
    const QString& file = m_state.document.activeFilePath;
    if (file.isEmpty())
        return;
    m_state.view.savedSectionIndex = m_state.view.sections.current();
    const QString savedLine = m_state.view.sections.currentLine();
    const QString section = m_state.document.currentSection;
    const InputReply reply =
        m_input.input(InputRequest{tr("Add a New Parameter to [%1] ?").arg(section), false});
    // A blank name would write nothing a reader could find.
    if (reply.name.trimmed().isEmpty())
        return;
    const QString name = reply.name;
    if (m_messages.ask(tr("Add Parameter {%1} = <%2> ?").arg(name, displayValue(reply.value)),
                       Icon::Question, Placement::DialogAnchor)) {
        // Written into the file: the same in every language.
        const QString value =
            reply.value.isEmpty() ? QStringLiteral("<insert your variable here>") : reply.value;
        // INI lines split at the first '='. A name "a=b" with value "c" would be written as
        // "a=b=c" and read back as key "a" with value "b=c".
        if (name.contains(u'=')) {
            m_messages.showMessage(tr("Error in parameter value found '=' !"));
        } else if (Status checked = checkWrite(*m_browse.document(), section, name, value);
                   !checked) {
            refuse(checked);
        } else {
            (void)m_log.change(
                true, [&](ProfileEdit& edit, const QString& stamp, QStringList& entries) {
                    // A key that is there already keeps its old value in the log, so the
                    // change can be taken back.
                    if (const std::optional<QString> old = edit.document().value(section, name))
                        entries.append(priorValueLine(stamp, file, section, name + u'=' + *old));
                    // An existing key gives two entries, the prior value first and then the
                    // addition; a new key gives this one alone.
                    entries.append(paramAddedLine(stamp, file, section, name, value));
                    return edit.writeString(section, name, value);
                });
        }
    }
    // The rescan must come first, because the reselection searches the rebuilt list for the saved
    // line.
    m_browse.rescanSections();
    reselectSavedSection(savedLine);
    m_busy.setBusy(false);
}

void EditCommands::deleteParameter()
{
    // Both rows are noted now, since the merge after a deletion changes the parameter list.
    const int sectionRow = m_state.view.sections.current();
    const int parameterRow = m_state.view.parameters.current();
    const QString section = m_state.document.currentSection;
    const QString key = m_state.document.currentParameter;
    const QString& file = m_state.document.activeFilePath;
    const QString question =
        tr("Delete Parameter [%1=%2]?").arg(key, displayValue(m_state.view.valueText));
    if (m_messages.ask(question, Icon::Question, Placement::DialogAnchor) && !file.isEmpty()) {
        if (Status checked = checkWrite(*m_browse.document(), section, key, QString()); !checked) {
            // The condition itself does the logging and writing; the lists are refreshed only if
            // it succeeded.
            refuse(checked);
        } else if (m_log.change(!key.isEmpty(), [&](ProfileEdit& edit, const QString& stamp,
                                                    QStringList& entries) {
                       // The key that is written is the one logged, with the value the file
                       // holds.
                       if (!key.isEmpty())
                           entries.append(paramRemovedLine(
                               stamp, file, section,
                               key + u'=' + edit.document().readString(section, key, QString())));
                       return edit.writeString(section, key, QString());
                   })) {
            m_browse.mergeSectionIntoList(section);
            m_browse.setValueText(QString());
            m_browse.followFileOnDisk();
        }
    }
    m_busy.setBusy(false);
    m_state.view.sections.setCurrent(sectionRow);
    // Keeps the selection near the deleted key. With five rows and the last one (4) deleted,
    // qMin(4, 3) selects the new last row; deleting row 1 keeps 1, the key that followed. An
    // emptied list gives -1. If nothing was deleted, the row stays the same.
    m_state.view.parameters.setCurrent(qMin(parameterRow, m_state.view.parameters.count() - 1));
}

void EditCommands::toggleValue()
{
    // No result means the value has no opposite, and nothing is posted. The new value must be
    // stored before post(), which reads it from pendingValue.
    if (const std::optional<QString> toggled = toggledValue(m_state.view.pendingValue)) {
        // The value field keeps its text; only the value to post changes.
        m_state.view.pendingValue = *toggled;
        post();
    }
    // Needed for a value that cannot be toggled, where post() is not reached to clear the flag.
    m_state.view.listMouseDown = false;
}

void EditCommands::sortSections()
{
    const BusyScope busy(m_busy);
    // Flipped before the rescan, which fills the list again in the new order. The first section is
    // then selected, not the one that was current.
    m_state.view.sections.setSorted(!m_state.view.sections.isSorted());
    m_state.view.header.clear();
    m_browse.rescanSections();
    m_browse.refreshSectionHint();
    if (!m_state.view.sections.isEmpty()) {
        m_state.view.sections.setCurrent(0);
        m_browse.selectSection();
    }
    m_state.view.listMouseDown = false;
    m_browse.refreshParameterHint();
}

// The new order shows once the current section is read again; with no section selected only the
// flag changes. removeSection follows the same flag when it orders its log entries.
void EditCommands::sortParameters()
{
    m_state.view.parameters.setSorted(!m_state.view.parameters.isSorted());
    m_state.view.header.clear();
    if (m_state.view.sections.hasCurrent())
        m_browse.selectSection();
    m_state.view.listMouseDown = false;
    m_browse.refreshParameterHint();
}

} // namespace karven
