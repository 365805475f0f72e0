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

BrowseCommands::BrowseCommands(MainState& state, Services& services)
    : m_state(state), m_services(services)
{
}

void BrowseCommands::setValueText(const QString& text)
{
    m_state.valueText = text;
    m_state.pendingValue = text;
}

void BrowseCommands::clearView()
{
    m_state.sections.clear();
    m_state.parameters.clear();
    setValueText(QString());
    m_state.header.clear();
}

void BrowseCommands::nothingSelected()
{
    m_services.prompts.setBusy(false);
    m_services.prompts.beep();
    m_services.prompts.showMessage(QStringLiteral("Nothing selected!"));
}

void BrowseCommands::readSectionIntoList(const QString& section)
{
    const ProfileFile file(m_state.activeFilePath);
    m_state.parameters.setLines(sectionValueLines(file.readSection(section)));
}

void BrowseCommands::mergeSectionIntoList(const QString& section)
{
    const ProfileFile file(m_state.activeFilePath);
    m_state.parameters.mergeSectionValues(file.readSection(section));
}

void BrowseCommands::showCurrentParameter()
{
    const QString entry = m_state.parameters.currentLine();
    m_state.currentParameter = keyOfEntry(entry);
    while (m_state.header.size() > 1)
        m_state.header.removeLast();
    m_state.header.append(parameterHeaderEntry(m_state.currentParameter));
    setValueText(valueOfEntry(entry));
}

void BrowseCommands::selectSection()
{
    if (!m_state.sections.isEmpty()) {
        if (!m_state.sections.hasCurrent()) {
            nothingSelected();
            return;
        }
        m_state.currentSection = sectionNameOfLine(m_state.sections.currentLine());
        m_state.header = {sectionHeaderEntry(m_state.currentSection)};
        readSectionIntoList(m_state.currentSection);
        if (!m_state.parameters.isEmpty()) {
            m_state.parameters.setCurrent(0);
            showCurrentParameter();
        } else {
            setValueText(QString());
        }
    }
    m_state.listMouseDown = false;
    refreshParameterHint();
    m_services.prompts.setBusy(false);
}

void BrowseCommands::selectFirstSectionAfterLoad()
{
    if (m_state.sections.isEmpty())
        return;
    m_state.sections.setCurrent(0);
    m_state.currentSection = sectionNameOfLine(m_state.sections.currentLine());
    m_state.header = {sectionHeaderEntry(m_state.currentSection)};
    readSectionIntoList(m_state.currentSection);
    m_state.listMouseDown = false;
    if (m_state.parameters.isEmpty()) {
        m_services.prompts.beep();
        return;
    }
    m_state.parameters.setCurrent(0);
    showCurrentParameter();
}

void BrowseCommands::selectParameter(bool leftPress)
{
    while (m_state.header.size() > 1)
        m_state.header.removeLast();
    if (m_state.parameters.isEmpty())
        return;
    if (leftPress)
        m_state.listMouseDown = true;
    if (!m_state.parameters.hasCurrent()) {
        nothingSelected();
        return;
    }
    showCurrentParameter();
}

void BrowseCommands::rescanSections()
{
    m_state.sections.clear();
    m_state.parameters.clear();
    setValueText(QString());
    SectionScan scan;
    const Status status = scanSections(m_state.activeFilePath, scan);
    showSections(scan);
    if (!status)
        m_services.errors.handleFailure(status.message());
}

void BrowseCommands::showSections(const SectionScan& scan)
{
    m_state.sectionCount = scan.sectionLines.size();
    m_state.sectionTable.fill(scan.sectionLines);
    m_state.sections.setLines(scan.sectionLines);
}

void BrowseCommands::refreshSectionHint()
{
    m_state.sectionHint = QStringLiteral("There are [ %1 ] sections").arg(m_state.sections.count());
}

void BrowseCommands::refreshParameterHint()
{
    if (m_state.sections.isEmpty()) {
        m_state.parameterHint =
            QStringLiteral("Click on Parameter|Select parameter to populate value box");
        return;
    }
    m_state.parameterHint = QStringLiteral("|%1 has { %2 } parameters")
                                .arg(m_state.sections.currentLine())
                                .arg(m_state.parameters.count());
}

void BrowseCommands::sectionMouseDown(MouseButton button)
{
    if (button != MouseButton::Left)
        return;
    m_services.prompts.setBusy(true);
    m_state.listMouseDown = true;
    m_state.parameters.clear();
    setValueText(QString());
    m_state.header.clear();
}

void BrowseCommands::sectionMouseMove()
{
    m_services.prompts.setBusy(false);
}

void BrowseCommands::sectionMouseUp()
{
    selectSection();
}

void BrowseCommands::parameterMouseDown(MouseButton button)
{
    selectParameter(button == MouseButton::Left);
}

void BrowseCommands::parameterMouseMove()
{
    if (!m_state.listMouseDown || m_state.parameters.isEmpty())
        return;
    if (!m_state.parameters.hasCurrent()) {
        m_services.prompts.setBusy(false);
        m_services.prompts.beep();
        m_state.parameters.setCurrent(0);
        return;
    }
    selectParameter(false);
}

void BrowseCommands::parameterMouseUp()
{
    m_state.listMouseDown = false;
}

void BrowseCommands::valueChanged(const QString& text)
{
    setValueText(text);
}

} // namespace karven
