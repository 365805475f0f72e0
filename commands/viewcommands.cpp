/*
 * Puts a chosen font into the main state and flips the flag held by the error service.
 */
#include "viewcommands.h"

namespace karven {

ViewCommands::ViewCommands(MainState& state, Services& services)
    : m_state(state), m_services(services)
{
}

void ViewCommands::fonts(const FontSpec& current)
{
    // An unset result leaves the state's font as it was.
    if (const std::optional<FontSpec> chosen = m_services.prompts.chooseFont(current))
        m_state.font = *chosen;
}

void ViewCommands::toggleLogErrors()
{
    m_services.errors.setShowExcep(!m_services.errors.showExcep());
}

} // namespace karven
