/*
 * Turns the parsed INI file into what the window shows: section list, parameter list, value field,
 * header and hints. Selecting a section reads its keys into the parameter list, and selecting a
 * parameter splits its entry into the current key and value that the edits later use. The state's
 * shown document records which parse the lists stand for; comparing it by pointer with a fresh one
 * tells whether a list can be rebased, must be read again, or is up to date. rescanSections drops
 * the selection, so its callers have to select again. In the mouse handlers a press clears or
 * marks, and the release completes or ends it.
 */
#include "browsecommands.h"

#include "commands/documentlines.h"
#include "core/sectionscan.h"
#include "core/textfill.h"
#include "core/translations.h"

namespace karven {

QString sectionHeaderEntry(const QString& section)
{
    return withArgs(translatedOnce([] { return BrowseCommands::tr("SECTION :  %1   "); }), section);
}

namespace {

// Shared by parameterHeaderEntry and showCurrentParameter, so an entry rewritten in place reads
// the same as a newly added one.
const QString& parameterHeaderText()
{
    return translatedOnce([] { return BrowseCommands::tr("PARAM :  %1"); });
}

} // namespace

QString parameterHeaderEntry(const QString& parameter)
{
    return withArgs(parameterHeaderText(), parameter);
}

BrowseCommands::BrowseCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                               ErrorReporter& errors)
    : m_state(state), m_messages(messages), m_busy(busy), m_errors(errors)
{
}

// Both fields must move together here, since post writes pendingValue and not valueText. Toggling
// a value is the exception that sets pendingValue alone.
void BrowseCommands::setValueText(const QString& text)
{
    m_state.view.valueText = text;
    m_state.view.pendingValue = text;
}

// Leaves the section count, the section table, the hints and the shown document as they are; a
// caller that needs those reset does it itself, as followFileOnDisk does.
void BrowseCommands::clearView()
{
    m_state.view.sections.clear();
    m_state.view.parameters.clear();
    setValueText(QString());
    m_state.view.header.clear();
}

void BrowseCommands::nothingSelected()
{
    m_busy.setBusy(false);
    m_messages.beep();
    m_messages.showMessage(tr("Nothing selected!"));
}

std::shared_ptr<const IniDocument> BrowseCommands::document()
{
    // One shared empty document serves all failed reads, so callers can use the result without a
    // null check.
    static const auto none = std::make_shared<const IniDocument>();
    const QString& path = m_state.document.activeFilePath;
    std::shared_ptr<const IniDocument> document;
    if (path.isEmpty() || !m_state.document.parsed.get(path, document) || !document)
        return none;
    return document;
}

void BrowseCommands::readSectionIntoList(const QString& section)
{
    // The key list keeps hold of the document it was made from, which mergeSectionIntoList later
    // compares with the shown one.
    m_state.view.parameters.setSource(std::make_shared<SectionKeys>(document(), section));
}

void BrowseCommands::mergeSectionIntoList(const QString& section)
{
    ListState& parameters = m_state.view.parameters;
    const auto keys = std::dynamic_pointer_cast<const SectionKeys>(parameters.source());
    const std::shared_ptr<const IniDocument>& shown = m_state.document.shown;
    std::shared_ptr<SectionKeys> rebased;
    int changed = -1;
    bool removed = false;
    // One key's new value: the list takes it in its place without a walk over the section.
    if (keys && shown && keys->document() != shown && shown == document())
        rebased = keys->rebasedOnto(shown, &changed, &removed);
    if (rebased) {
        // The one index is passed either as changed or as removed: for row 3 that is (3, -1) after
        // a new value and (-1, 3) after a removal.
        parameters.replaceSource(std::move(rebased), removed ? -1 : changed,
                                 removed ? changed : -1);
    } else if (keys || parameters.isEmpty()) {
        // A list read from the file is read again: it shows the section as the file now
        // holds it, in file order or sorted, and leaves the old document to go.
        readSectionIntoList(section);
    } else {
        parameters.mergeSectionValues(document()->readSection(section));
    }
    // Needed whichever branch ran: the section list has its own source, still tied to the document
    // from before the write.
    sectionsFollowWrite();
}

void BrowseCommands::sectionsFollowWrite()
{
    // After a write of a key the section lines are the same, at other places of the bytes
    // written: found there without a scan, and the document read before can go.
    ListState& sections = m_state.view.sections;
    const auto lines = std::dynamic_pointer_cast<const SectionLines>(sections.source());
    const std::shared_ptr<const IniDocument>& shown = m_state.document.shown;
    // Nothing to do for a list filled with plain lines, or for one already based on the shown
    // document.
    if (!lines || !shown || lines->document() == shown)
        return;
    if (std::shared_ptr<SectionLines> rebased = lines->rebasedOnto(shown)) {
        sections.replaceSource(std::move(rebased));
        return;
    }
    // Sections were made or changed: scanned again, the selection kept on its line.
    const QString selected = sections.currentLine();
    const bool hadSelection = sections.hasCurrent();
    // Unlike the rebase above, this also renews the section count and the section table, as the
    // sections themselves may differ.
    showSections(SectionLines::scan(shown));
    if (hadSelection)
        sections.setCurrent(sections.indexOf(selected));
    refreshSectionHint();
}

// Callers put the section's entry into the header first: the parameter's entry is expected at
// index 1 and is appended when the header holds only the section.
void BrowseCommands::showCurrentParameter()
{
    const QString entry = m_state.view.parameters.currentLine();
    QString& key = m_state.document.currentParameter;
    ViewState& view = m_state.view;
    const qsizetype eq = entry.indexOf(u'=');
    // "Color=red" has its '=' at 5, so the key is the first 5 characters and the value starts at
    // 6. Entries with no '=', with an empty key ("=red") or with an empty value ("Color=") take
    // the other branch. The views stay valid while the fields are overwritten, because entry is a
    // local string.
    if (eq > 0 && eq + 1 < entry.size()) {
        // A walk shows entry after entry: "key=value" goes into the fields' own characters.
        setText(key, QStringView(entry).first(eq));
        setText(view.valueText, QStringView(entry).sliced(eq + 1));
        setText(view.pendingValue, view.valueText);
    } else {
        key = keyOfEntry(entry);
        setValueText(valueOfEntry(entry));
    }
    while (view.header.size() > 2)
        view.header.removeLast();
    // With both entries present the second is rewritten in place instead of being removed and
    // added again.
    if (view.header.size() == 2)
        setWithArgs(view.header[1], parameterHeaderText(), key);
    else
        view.header.append(parameterHeaderEntry(key));
}

void BrowseCommands::selectSection()
{
    if (!m_state.view.sections.isEmpty()) {
        if (!m_state.view.sections.hasCurrent()) {
            nothingSelected();
            return;
        }
        m_state.document.currentSection = sectionNameOfLine(m_state.view.sections.currentLine());
        // Assigning the whole header drops the parameter entry of the section shown before;
        // showCurrentParameter adds the new one.
        m_state.view.header = {sectionHeaderEntry(m_state.document.currentSection)};
        readSectionIntoList(m_state.document.currentSection);
        if (!m_state.view.parameters.isEmpty()) {
            m_state.view.parameters.setCurrent(0);
            showCurrentParameter();
        } else {
            // Without this the field would go on showing a value from the section left behind.
            setValueText(QString());
        }
    }
    m_state.view.listMouseDown = false;
    refreshParameterHint();
    // Ends the busy state that sectionPressed began.
    m_busy.setBusy(false);
}

void BrowseCommands::selectFirstSectionAfterLoad()
{
    if (m_state.view.sections.isEmpty())
        return;
    m_state.view.sections.setCurrent(0);
    m_state.document.currentSection = sectionNameOfLine(m_state.view.sections.currentLine());
    m_state.view.header = {sectionHeaderEntry(m_state.document.currentSection)};
    readSectionIntoList(m_state.document.currentSection);
    m_state.view.listMouseDown = false;
    if (m_state.view.parameters.isEmpty()) {
        m_messages.beep();
        return;
    }
    m_state.view.parameters.setCurrent(0);
    showCurrentParameter();
}

void BrowseCommands::selectParameter(bool leftPress)
{
    // The parameter's header entry goes, unless it is shown again (showCurrentParameter).
    if (m_state.view.parameters.isEmpty() || !m_state.view.parameters.hasCurrent()) {
        // Index 0 is the section's entry and stays.
        while (m_state.view.header.size() > 1)
            m_state.view.header.removeLast();
    }
    if (m_state.view.parameters.isEmpty())
        return;
    // Only a press sets the flag. parameterDragged passes false, as it runs only while the flag is
    // already set.
    if (leftPress)
        m_state.view.listMouseDown = true;
    if (!m_state.view.parameters.hasCurrent()) {
        nothingSelected();
        return;
    }
    showCurrentParameter();
}

void BrowseCommands::rescanSections()
{
    m_state.view.sections.clear();
    m_state.view.parameters.clear();
    setValueText(QString());
    const QString& path = m_state.document.activeFilePath;
    std::shared_ptr<const IniDocument> read;
    if (Status status = m_state.document.parsed.get(path, read); !status || !read) {
        // An empty scan also resets the section count and table, which clearing the list does not
        // do.
        showSections(SectionScan());
        m_errors.reportFailure(status.message());
        return;
    }
    showSections(SectionLines::scan(read));
    // Recorded only after a successful read; followFileOnDisk compares against it to see whether
    // the file has changed since.
    m_state.document.shown = read;
}

void BrowseCommands::showSections(const SectionScan& scan)
{
    m_state.document.sectionCount = scan.sectionLines.size();
    m_state.document.sectionTable.fill(scan.sectionLines);
    m_state.view.sections.setLines(scan.sectionLines);
}

void BrowseCommands::showSections(std::shared_ptr<const SectionLines> lines)
{
    m_state.document.sectionCount = lines->count();
    // The count covers all sections, but the table gets no more than its number of slots.
    m_state.document.sectionTable.fill(lines->first(SectionTable::Slots));
    // The move comes last, because the pointer is empty afterwards and the two lines above still
    // read through it.
    m_state.view.sections.setSource(std::move(lines));
}

void BrowseCommands::showFileAgain(const QString& section, const QString& key, bool keepEdit)
{
    ListState& sections = m_state.view.sections;
    ListState& parameters = m_state.view.parameters;
    // Selection, entry and edit are noted now because rescanSections empties the lists and the
    // value field.
    const QString oldLine = sections.currentLine();
    const bool hadSection = sections.hasCurrent();
    const QString oldEntry = parameters.currentLine();
    const QString oldKey = parameters.hasCurrent() ? keyOfEntry(oldEntry) : QString();
    // The field holds an edit when it differs from the value it was filled with.
    const bool edited =
        m_state.view.valueText != (parameters.hasCurrent() ? valueOfEntry(oldEntry) : QString());
    const QString valueText = m_state.view.valueText;
    const QString pendingValue = m_state.view.pendingValue;

    rescanSections();
    refreshSectionHint();
    int row = -1;
    // A null section means that the old selection is kept. The test is for null and not for empty,
    // so an empty but non-null name is still searched for.
    if (!section.isNull()) {
        // The row < 0 condition stops at the first match, so of several sections with the same
        // name the topmost is taken. Names match without regard to case or outer spaces.
        for (int r = 0; r < sections.count() && row < 0; ++r) {
            if (sectionNameOfLine(sections.line(r))
                    .trimmed()
                    .compare(section.trimmed(), Qt::CaseInsensitive) == 0)
                row = r;
        }
    } else if (hadSection) {
        row = sections.indexOf(oldLine);
    }
    m_state.view.header.clear();
    if (row >= 0) {
        sections.setCurrent(row);
        m_state.document.currentSection = sectionNameOfLine(sections.line(row));
        m_state.view.header = {sectionHeaderEntry(m_state.document.currentSection)};
        readSectionIntoList(m_state.document.currentSection);
        const QString wantedKey = section.isNull() ? oldKey : key;
        // If the key is not found, no parameter is selected and the current parameter stays what
        // it was.
        for (int r = 0; r < parameters.count(); ++r) {
            if (!wantedKey.isEmpty() &&
                keyOfEntry(parameters.line(r)).compare(wantedKey, Qt::CaseInsensitive) == 0) {
                parameters.setCurrent(r);
                showCurrentParameter();
                break;
            }
        }
    }
    // Must come after the selection: rescanSections cleared the field and showCurrentParameter may
    // have filled it with the stored value.
    if (keepEdit && edited) {
        m_state.view.valueText = valueText;
        m_state.view.pendingValue = pendingValue;
    }
    refreshParameterHint();
}

bool BrowseCommands::followFileOnDisk()
{
    const QString& path = m_state.document.activeFilePath;
    if (path.isEmpty())
        return false;
    std::shared_ptr<const IniDocument> now;
    const Status read = m_state.document.parsed.get(path, now);
    // Pointers are compared, not contents: the same parsed object means the lists already show
    // this state of the file.
    if (read && now && now == m_state.document.shown)
        return false;
    if (!read || !now || !now->exists()) {
        // Told once: the lists stay empty until the file is back.
        const bool wasShown = !m_state.document.shown || m_state.document.shown->exists();
        // Storing the missing file's document makes the next call find that shown does not exist,
        // so wasShown is false and the message is not repeated. When the file returns, a different
        // document arrives and the lists are rebuilt.
        m_state.document.shown = now ? now : std::make_shared<const IniDocument>();
        if (!wasShown)
            return false;
        clearView();
        // Resets the section count and table, which clearView leaves standing.
        showSections(SectionScan());
        refreshSectionHint();
        refreshParameterHint();
        const QString message = read ? tr("File %1\ndoes not exist!").arg(path)
                                     : tr("Unable to read %1:\n%2").arg(path, read.message());
        // Works on a copy with the line breaks turned into spaces, so the status text is one line
        // while the message keeps its breaks.
        m_state.view.statusText = QString(message).replace(u'\n', u' ');
        m_messages.showMessage(message);
        return true;
    }
    showFileAgain();
    m_state.view.statusText = tr("File %1 changed outside Karven").arg(path);
    return true;
}

void BrowseCommands::refreshSectionHint()
{
    m_state.view.sectionHint = tr("There are [ %1 ] sections").arg(m_state.view.sections.count());
}

void BrowseCommands::refreshParameterHint()
{
    if (m_state.view.sections.isEmpty()) {
        m_state.view.parameterHint =
            tr("Click on Parameter|Select parameter to populate value box");
        return;
    }
    // One pass of arg: a section line is the file's text, and may hold "%1".
    m_state.view.parameterHint = withArgs(
        translatedOnce([] { return tr("|%1 has { %2 } parameters"); }),
        m_state.view.sections.currentLine(), QString::number(m_state.view.parameters.count()));
}

// Only empties the view and marks it busy; selectSection fills it on release. Buttons other than
// the left leave everything as it is.
void BrowseCommands::sectionPressed(MouseButton button)
{
    if (button != MouseButton::Left)
        return;
    m_busy.setBusy(true);
    m_state.view.listMouseDown = true;
    m_state.view.parameters.clear();
    setValueText(QString());
    m_state.view.header.clear();
}

void BrowseCommands::sectionMoved()
{
    m_busy.setBusy(false);
}

void BrowseCommands::sectionReleased()
{
    selectSection();
}

void BrowseCommands::parameterPressed(MouseButton button)
{
    selectParameter(button == MouseButton::Left);
}

void BrowseCommands::parameterDragged()
{
    if (!m_state.view.listMouseDown || m_state.view.parameters.isEmpty())
        return;
    // With no row selected the first is only highlighted; its value is shown by the next drag
    // event, which finds a current row.
    if (!m_state.view.parameters.hasCurrent()) {
        m_busy.setBusy(false);
        m_messages.beep();
        m_state.view.parameters.setCurrent(0);
        return;
    }
    selectParameter(false);
}

void BrowseCommands::parameterReleased()
{
    m_state.view.listMouseDown = false;
}

void BrowseCommands::sectionKeyed()
{
    sectionPressed(MouseButton::Left);
    sectionReleased();
}

void BrowseCommands::parameterKeyed()
{
    // The press sets listMouseDown, so the release has to follow at once, or later mouse moves
    // would count as a drag.
    parameterPressed(MouseButton::Left);
    parameterReleased();
}

void BrowseCommands::valueEdited(const QString& text)
{
    // Typed text becomes the pending value at once, so a post writes what the field shows.
    setValueText(text);
}

} // namespace karven
