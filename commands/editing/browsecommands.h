#pragma once

#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"
#include "core/sectionscan.h"
#include "mousebutton.h"

#include <QCoreApplication>

namespace karven {

class SectionLines;

// Moving through the sections and parameters of the active file, and the shared steps
// that make a section or a parameter current. Other commands repeat these steps after
// they change or search the file.
class BrowseCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::BrowseCommands)

public:
    BrowseCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                   ErrorReporter& errors);

    // Makes the selected section current: its parameters fill the parameter list, the first
    // one is selected and shown in the value field, and the header names both.
    void selectSection();
    // Makes the selected parameter current and shows its value.
    void selectParameter(bool leftPress);

    // The steps that load a section's values after a file is opened: like selectSection,
    // except that a section without parameters beeps and stops, and the parameter list's
    // hint is left alone.
    void selectFirstSectionAfterLoad();

    // The active file as it is on disk now, parsed once per state (the cache); an empty
    // document without an active file, or when it cannot be read: reads never fail here.
    std::shared_ptr<const IniDocument> document();

    // Re-reads the section header lines into the section list and the section table; the
    // lists then show the file as it is now.
    void rescanSections();
    // Puts a scan's section lines into the section list and the section table.
    void showSections(const SectionScan& scan);
    void showSections(std::shared_ptr<const SectionLines> lines);

    // Rebuilds both lists from the file as it is now. The section selected before stays
    // selected where its line is still there, and its parameter where its key still is, unless
    // a section and key are named: those are selected then. An edit of the value field that
    // was not posted stays when keepEdit. What the edits write to (the current section and
    // parameter) changes only with a selection.
    void showFileAgain(const QString& section = QString(), const QString& key = QString(),
                       bool keepEdit = true);
    // When the file on disk is no longer what the lists show (another program changed,
    // replaced or deleted it), the lists follow it (showFileAgain) and the status line says
    // so; a file that is gone empties them with the missing-file message. True when the lists
    // were rebuilt.
    bool followFileOnDisk();
    void refreshSectionHint();
    void refreshParameterHint();
    // Reads the section's values into the (cleared) parameter list.
    void readSectionIntoList(const QString& section);
    // Merges the section's values into the parameter list as it stands, after a write of
    // one of its keys; the section list follows the bytes written.
    void mergeSectionIntoList(const QString& section);

    // The window's mouse and keyboard handlers.
    void sectionPressed(MouseButton button);
    void sectionMoved();
    void sectionReleased();
    void parameterPressed(MouseButton button);
    void parameterDragged();
    void parameterReleased();
    // The keyboard moved the highlight (arrow keys, type-ahead): the highlighted entry is
    // selected exactly as a click on it selects it, so a post, delete or toggle changes what
    // the user sees selected.
    void sectionKeyed();
    void parameterKeyed();
    void valueEdited(const QString& text);

    // Empties both lists, the value field and the header.
    void clearView();
    // The value field's text; the pending value follows, as the field's change does.
    void setValueText(const QString& text);

private:
    void sectionsFollowWrite();
    void showCurrentParameter();
    void nothingSelected();

    MainState& m_state;
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    ErrorReporter& m_errors;
};

QString sectionHeaderEntry(const QString& section);
QString parameterHeaderEntry(const QString& parameter);

} // namespace karven
