#pragma once

#include "appexception.h"
#include "busycursor.h"
#include "core/sectionscan.h"
#include "mainstate.h"
#include "messageprompts.h"

namespace karven {

enum class MouseButton
{
    Left,
    Right,
    Other,
};

// Moving through the sections and parameters of the active file, and the shared steps
// that make a section or a parameter current. Other commands repeat these steps after
// they change or search the file.
class BrowseCommands
{
public:
    BrowseCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                   AppException& errors);

    // Makes the selected section current: its parameters fill the parameter list, the first
    // one is selected and shown in the value field, and the header names both.
    void selectSection();
    // Makes the selected parameter current and shows its value.
    void selectParameter(bool leftPress);

    // The steps that load a section's values after a file is opened: like selectSection,
    // except that a section without parameters beeps and stops, and the parameter list's
    // hint is left alone.
    void selectFirstSectionAfterLoad();

    // Re-reads the section header lines into the section list and the section table.
    // Errors are reported and the lines read so far stay.
    void rescanSections();
    // Puts a scan's section lines into the section list and the section table.
    void showSections(const SectionScan& scan);
    void refreshSectionHint();
    void refreshParameterHint();
    // Reads the section's values into the (cleared) parameter list.
    void readSectionIntoList(const QString& section);
    // Merges the section's values into the parameter list as it stands.
    void mergeSectionIntoList(const QString& section);

    // The window's mouse and keyboard handlers.
    void sectionMouseDown(MouseButton button);
    void sectionMouseMove();
    void sectionMouseUp();
    void parameterMouseDown(MouseButton button);
    void parameterMouseMove();
    void parameterMouseUp();
    void valueChanged(const QString& text);

    // Empties both lists, the value field and the header.
    void clearView();
    // The value field's text; the pending value follows, as the field's change does.
    void setValueText(const QString& text);

private:
    void showCurrentParameter();
    void nothingSelected();

    MainState& m_state;
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    AppException& m_errors;
};

QString sectionHeaderEntry(const QString& section);
QString parameterHeaderEntry(const QString& parameter);

} // namespace karven
