/*
 * Puts a chosen font into the settings and flips the error reporter's own switch, which
 * logErrors() reads back.
 */
#include "viewcommands.h"

namespace karven {

ViewCommands::ViewCommands(MainState& state, FontPrompts& fonts, ErrorReporter& errors)
    : m_state(state), m_fonts(fonts), m_errors(errors)
{
}

void ViewCommands::chooseFont(const FontSpec& current)
{
    // An unset result leaves the font untouched.
    if (const std::optional<FontSpec> chosen = m_fonts.chooseFont(current))
        m_state.settings.font = *chosen;
}

void ViewCommands::toggleLogErrors()
{
    m_errors.setShowAll(!m_errors.showAll());
}

} // namespace karven
