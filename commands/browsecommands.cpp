/*
 * Keeps the section list, parameter list, header and value field of the shared MainState in step
 * with the user's selection. A left press on a section empties what depends on it, and the release
 * reads the section from the active file and shows its first parameter. The current line of a list
 * must be set before the code that reads it, as names and values are taken from that line. The
 * header holds the section's entry first and at most one parameter entry after it.
 */
#include "browsecommands.h"

#include "core/profilefile.h"
#include "core/sectionscan.h"

namespace karven {

QString sectionHeaderEntry(const QString& section)
{
    return QStringLiteral("SECTION :  ") + section + QStringLiteral("   ");
}

QString parameterHeaderEntry(const QString& parameter)
{
    return QStringLiteral("PARAM :  ") + parameter;
}

BrowseCommands::BrowseCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                               AppException& errors)
    : m_state(state), m_messages(messages), m_busy(busy), m_errors(errors)
{
}

// Both fields change together, so showing another parameter also replaces a pending value left
// from the previous one.
void BrowseCommands::setValueText(const QString& text)
{
    m_state.view.valueText = text;
    m_state.view.pendingValue = text;
}

void BrowseCommands::clearView()
{
    m_state.view.sections.clear();
    m_state.view.parameters.clear();
    setValueText(QString());
    m_state.view.header.clear();
}

// The busy state ends before the message appears, because selectSection returns right after this
// call and skips its own reset.
void BrowseCommands::nothingSelected()
{
    m_busy.setBusy(false);
    m_messages.beep();
    m_messages.showMessage(QStringLiteral("Nothing selected!"));
}

// The ProfileFile is made from activeFilePath on each call, so a change of the active file takes
// effect at the next read.
void BrowseCommands::readSectionIntoList(const QString& section)
{
    const ProfileFile file(m_state.document.activeFilePath);
    m_state.view.parameters.setLines(sectionValueLines(file.readSection(section)));
}

// Unlike readSectionIntoList, this passes the section on as read, without sectionValueLines, and
// does not replace the list's lines.
void BrowseCommands::mergeSectionIntoList(const QString& section)
{
    const ProfileFile file(m_state.document.activeFilePath);
    m_state.view.parameters.mergeSectionValues(file.readSection(section));
}

// Needs a current line in the parameter list; callers check or set it first.
void BrowseCommands::showCurrentParameter()
{
    const QString entry = m_state.view.parameters.currentLine();
    m_state.document.currentParameter = keyOfEntry(entry);
    // Cutting back to the section's entry keeps the header at two lines: going from one parameter
    // to a second replaces the entry instead of adding a third.
    while (m_state.view.header.size() > 1)
        m_state.view.header.removeLast();
    m_state.view.header.append(parameterHeaderEntry(m_state.document.currentParameter));
    setValueText(valueOfEntry(entry));
}

void BrowseCommands::selectSection()
{
    // With no sections there is nothing to select, but the mouse flag, the hint and the busy state
    // below are still brought up to date.
    if (!m_state.view.sections.isEmpty()) {
        if (!m_state.view.sections.hasCurrent()) {
            nothingSelected();
            return;
        }
        m_state.document.currentSection = sectionNameOfLine(m_state.view.sections.currentLine());
        m_state.view.header = {sectionHeaderEntry(m_state.document.currentSection)};
        readSectionIntoList(m_state.document.currentSection);
        if (!m_state.view.parameters.isEmpty()) {
            m_state.view.parameters.setCurrent(0);
            showCurrentParameter();
        } else {
            // No parameter follows to overwrite the value field, so the previous section's value
            // is removed here.
            setValueText(QString());
        }
    }
    m_state.view.listMouseDown = false;
    refreshParameterHint();
    m_busy.setBusy(false);
}

void BrowseCommands::selectFirstSectionAfterLoad()
{
    if (m_state.view.sections.isEmpty())
        return;
    // The first line is made current by hand, since the name below is read from the current line.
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
    // The old parameter's entry goes before the checks, so an empty list or a missing selection
    // leaves a header that names the section only.
    while (m_state.view.header.size() > 1)
        m_state.view.header.removeLast();
    if (m_state.view.parameters.isEmpty())
        return;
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
    SectionScan scan;
    const Status status = scanSections(m_state.document.activeFilePath, scan);
    // Runs before the status is looked at, so the lines found up to a failure are already listed
    // when the error is reported.
    showSections(scan);
    if (!status)
        m_errors.handleFailure(status.message());
}

// Count, table and list are filled from the same scan and therefore agree; no line is made current
// here.
void BrowseCommands::showSections(const SectionScan& scan)
{
    m_state.document.sectionCount = scan.sectionLines.size();
    m_state.document.sectionTable.fill(scan.sectionLines);
    m_state.view.sections.setLines(scan.sectionLines);
}

void BrowseCommands::refreshSectionHint()
{
    m_state.view.sectionHint =
        QStringLiteral("There are [ %1 ] sections").arg(m_state.view.sections.count());
}

void BrowseCommands::refreshParameterHint()
{
    if (m_state.view.sections.isEmpty()) {
        m_state.view.parameterHint =
            QStringLiteral("Click on Parameter|Select parameter to populate value box");
        return;
    }
    // The section's line is used as listed: "[Fonts]" with three parameters gives "|[Fonts] has {
    // 3 } parameters".
    m_state.view.parameterHint = QStringLiteral("|%1 has { %2 } parameters")
                                     .arg(m_state.view.sections.currentLine())
                                     .arg(m_state.view.parameters.count());
}

void BrowseCommands::sectionMouseDown(MouseButton button)
{
    if (button != MouseButton::Left)
        return;
    // Stays on until the mouse moves or the release has selected the section.
    m_busy.setBusy(true);
    m_state.view.listMouseDown = true;
    m_state.view.parameters.clear();
    setValueText(QString());
    m_state.view.header.clear();
}

void BrowseCommands::sectionMouseMove()
{
    m_busy.setBusy(false);
}

void BrowseCommands::sectionMouseUp()
{
    selectSection();
}

void BrowseCommands::parameterMouseDown(MouseButton button)
{
    // Any button selects the parameter, but only the left one sets listMouseDown, which
    // parameterMouseMove needs to follow the pointer.
    selectParameter(button == MouseButton::Left);
}

void BrowseCommands::parameterMouseMove()
{
    if (!m_state.view.listMouseDown || m_state.view.parameters.isEmpty())
        return;
    // A drag without a current line falls back to the first one; its value is shown by the next
    // move, which finds it current.
    if (!m_state.view.parameters.hasCurrent()) {
        m_busy.setBusy(false);
        m_messages.beep();
        m_state.view.parameters.setCurrent(0);
        return;
    }
    selectParameter(false);
}

void BrowseCommands::parameterMouseUp()
{
    m_state.view.listMouseDown = false;
}

// Typed text reaches the view state only; nothing is written to the file here.
void BrowseCommands::valueChanged(const QString& text)
{
    setValueText(text);
}

} // namespace karven
