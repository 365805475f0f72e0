#pragma once

#include "commands/mainstate.h"
#include "commands/prompts/messageprompts.h"
#include "core/execfile.h"

#include <QCoreApplication>

namespace karven {

// Starting the custom program on a file: the tool bar's "Custom Program" button and the
// two ways of opening a file that is not an INI file.
class LaunchCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::LaunchCommands)

public:
    LaunchCommands(MainState& state, MessagePrompts& messages, ExecFile& execFile);

    // The "Custom Program" button, on the active file.
    void runOnActiveFile();
    // A file opened by path (command line, recent files) that is not an INI file.
    void runOnLoadedFile(const QString& filePath);
    // A file picked with the Open command that is not an INI file.
    void runOnChosenFile(const QString& filePath);

private:
    enum class Order
    {
        ParametersThenFile,
        AsConfigured, // after the file when "Params Follow" is set
    };
    void prepare(const QString& filePath, Order order);
    void succeeded();

    MainState& m_state;
    MessagePrompts& m_messages;
    ExecFile& m_execFile;
};

} // namespace karven
